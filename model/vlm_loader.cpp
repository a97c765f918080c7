#include "vlm_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <new>
#include <streambuf>
#include <vector>

#include "fd_streambuf.h"
#include "parse_vlm_parser.h"
#include "vlm_lexer.h"
#include "vlm_norm.h"

namespace {

// Reads a model file held in memory without copying it.
class tampon_memoire : public std::streambuf {
public:
    explicit tampon_memoire(String& texte) {
        setg(texte.data(), texte.data(), texte.data() + texte.size());
    }
};

// Up to `limite` + 1 bytes of a descriptor that is no plain file (a FIFO, a
// device): false on a read error.
bool lit_flux(int fd, std::uint64_t limite, String& contenu) {
    std::vector<char> bloc(1 << 16);
    while (contenu.size() <= limite) {
        const ssize_t n = ::read(fd, bloc.data(), bloc.size());
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contenu.append(bloc.data(), static_cast<std::size_t>(n));
    }
    return true;
}

// The trace file, created or truncated; -1 when it cannot be written (the
// load goes on without it). A FIFO without a reader is skipped rather than
// waited for.
int ouvre_trace(const String& nom) {
    const int fd =
        ::open(nom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void refuse_trop_gros(const String& path) {
    std::cerr << "FILE TOO LARGE ! " << path << " holds more than " << vlm_taille_maximale
              << " bytes" << std::endl;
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
    velmor::FdStreambuf trace_buffer;
    trace_buffer.attach(ouvre_trace(path + ".log"));
    std::ostream trace(&trace_buffer);
    // A regular file is scanned straight from the disk; a FIFO or a device
    // is read into memory first, up to the limit, so that an endless one
    // (/dev/zero) is refused before anything reaches the trace.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        std::cerr << "FILE NOT FOUND !" << std::endl;
        return nullptr;
    }
    std::unique_ptr<vlm_tpen_fichier> chart;
    try {
        String contenu;
        std::unique_ptr<std::streambuf> source;
        bool lu = true;
        if (S_ISREG(info.st_mode)) {
            if (static_cast<std::uint64_t>(info.st_size) > vlm_taille_maximale) {
                ::close(fd);
                refuse_trop_gros(path);
                return nullptr;
            }
            auto fichier = std::make_unique<std::filebuf>();
            lu = fichier->open(path, std::ios::in | std::ios::binary) != nullptr;
            source = std::move(fichier);
        } else {
            lu = lit_flux(fd, vlm_taille_maximale, contenu);
            if (lu && contenu.size() > vlm_taille_maximale) {
                ::close(fd);
                refuse_trop_gros(path);
                return nullptr;
            }
            source = std::make_unique<tampon_memoire>(contenu);
        }
        ::close(fd);
        if (!lu) {
            std::cerr << "FILE NOT FOUND !" << std::endl;
            return nullptr;
        }
        std::istream in(source.get());
        chart = vlm_lit_modele(in, trace);
    } catch (const std::bad_alloc&) {
        // The editor keeps running; batch generation ends with status 1.
        std::cerr << "OUT OF MEMORY ! " << path << " is too large to be loaded" << std::endl;
    }
    if (!chart) std::cerr << "ERROR about loading file : " << path << std::endl;
    return chart;
}

vlm_tpen_fichier* parse(const String& path) {
    return vlm_charge_modele(path, std::cout, "reading ").release();
}
