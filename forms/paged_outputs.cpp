#include "paged_outputs.h"

#include "atomic_file.h"
#include "paged_filters.h"
#include "paged_print.h"

namespace velmor::paged {

namespace {
template <typename Write>
bool write_file(const String& path, String& error, Write write) {
    AtomicFile file(path);
    if (!file.is_open()) {
        error = file.error();
        return false;
    }
    write(file.stream());
    if (!file.commit()) {
        error = file.error();
        return false;
    }
    return true;
}
}  // namespace

bool write_text_file(const String& path, const String* lines, int count, String& error) {
    return write_file(path, error,
                      [&](std::ostream& out) { OFD_afficheur_filtre_texte(lines, count).imprime(out); });
}

bool write_pdf_file(const String& path, const String* lines, int count, String& error) {
    return write_file(path, error,
                      [&](std::ostream& out) { OFD_afficheur_filtre_impression(lines, count).imprime_pdf(out); });
}

String generation_message(bool english, const String& file) {
    return english ? "generation of " + file + " file" : "generation du fichier " + file;
}

String write_failure_message(bool english, const String& file, const String& error) {
    return english ? "cannot write " + file + " file: " + error
                   : "impossible d'ecrire le fichier " + file + " : " + error;
}

String viewer_failure_message(bool english, const String& viewer, const String& error) {
    return english ? "cannot start the viewer " + viewer + ": " + error
                   : "impossible de lancer le visualiseur " + viewer + " : " + error;
}

}  // namespace velmor::paged
