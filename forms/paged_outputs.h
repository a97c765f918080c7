// The files the paged message window writes and the messages it shows
// about them. Pure logic: no toolkit here.
#pragma once

#include "paged_filters.h"
#include "paged_print.h"

namespace velmor::paged {

// Writes the report's text or PDF form through the safe writer: the file
// is replaced only when everything was written. False, with `error` set,
// otherwise.
bool write_text_file(const String& path, const OFD_afficheur_filtre_texte& filter, String& error);
bool write_pdf_file(const String& path, OFD_afficheur_filtre_impression& filter, String& error);

// "generation of tmp.txt file" / "generation du fichier tmp.txt".
String generation_message(bool english, const String& file);
// A file that could not be written, with the reason.
String write_failure_message(bool english, const String& file, const String& error);
// A viewer that could not be started, with the reason.
String viewer_failure_message(bool english, const String& viewer, const String& error);

}  // namespace velmor::paged
