/*
 * Writes a report's text and PDF forms through AtomicFile and builds the English or French
 * messages shown about those files. One template holds the open, write and commit steps. Each
 * write function returns false, with the AtomicFile's error text, when the file cannot be opened
 * or committed.
 */
#include "paged_outputs.h"

#include "atomic_file.h"

namespace velmor::paged {

namespace {
template <typename Write>
bool write_file(const String& path, String& error, Write write) {
    AtomicFile file(path);
    if (!file.is_open()) {
        error = file.error();
        return false;
    }
    // The callback returns nothing, so success rests on the commit result that follows.
    write(file.stream());
    if (!file.commit()) {
        error = file.error();
        return false;
    }
    return true;
}
}  // namespace

bool write_text_file(const String& path, const OFD_afficheur_filtre_texte& filter, String& error) {
    return write_file(path, error, [&](std::ostream& out) { filter.imprime(out); });
}

bool write_pdf_file(const String& path, OFD_afficheur_filtre_impression& filter, String& error) {
    return write_file(path, error, [&](std::ostream& out) { filter.imprime_pdf(out); });
}

String generation_message(bool english, const String& file) {
    return english ? "generation of " + file + " file" : "generation du fichier " + file;
}

String write_failure_message(bool english, const String& file, const String& error) {
    // The reason follows the file name after a colon in both languages.
    return english ? "cannot write " + file + " file: " + error
                   : "impossible d'ecrire le fichier " + file + " : " + error;
}

String viewer_failure_message(bool english, const String& viewer, const String& error) {
    return english ? "cannot start the viewer " + viewer + ": " + error
                   : "impossible de lancer le visualiseur " + viewer + " : " + error;
}

}  // namespace velmor::paged
