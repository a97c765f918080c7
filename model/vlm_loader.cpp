#include "vlm_loader.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

#include "parse_vlm_parser.h"
#include "vlm_lexer.h"
#include "vlm_norm.h"

namespace {

// The whole file, or false when it is not a readable regular file: the
// scanner then never meets a read error, whose handling would end the process.
bool lit_fichier(const String& path, String& contenu) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) return false;
    contenu.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

std::unique_ptr<vlm_tpen_fichier> vlm_lit_modele(std::istream& in, std::ostream& trace,
                                                 int trace_flag) {
    class_vlm_parser parser;
    vlmFlexLexer lexer(&in, &trace);
    parser.lexer = &lexer;
    const int resultat = parser.parse(trace, trace_flag);
    std::unique_ptr<vlm_tpen_fichier> chart(parser.result);
    parser.result = nullptr;
    if (resultat != 0) return nullptr;
    std::cerr << parser.avertissements << std::flush;
    if (!parser.refus.empty()) {
        std::cerr << parser.refus << std::endl;
        return nullptr;
    }
    return chart;
}

std::unique_ptr<vlm_tpen_fichier> vlm_charge_modele(const String& path, std::ostream& annonce,
                                                    const String& annonce_texte) {
    annonce << annonce_texte << path << std::endl;
    std::fstream trace(path + ".log", std::ios::out | std::ios::trunc);
    String contenu;
    if (!lit_fichier(path, contenu)) {
        std::cerr << "FILE NOT FOUND !" << std::endl;
        return nullptr;
    }
    std::istringstream in(contenu);
    std::unique_ptr<vlm_tpen_fichier> chart = vlm_lit_modele(in, trace);
    if (!chart) std::cerr << "ERROR about loading file : " << path << std::endl;
    return chart;
}

vlm_tpen_fichier* parse(const String& path) {
    return vlm_charge_modele(path, std::cout, "reading ").release();
}
