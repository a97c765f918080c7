#include "batch_generation.h"

#include <iostream>
#include <memory>

#include "vlm_norm.h"

namespace velmor {

namespace {

struct Export {
    bool wanted;
    const char* extension;
    bool (vlm_tpen_fichier::*write)(const String& path, const String& module, String* why,
                                    int wait_ms) const;
};

}  // namespace

int run_batch(const CommandLine& line) {
    const String base = supress_filename_extension(line.file);
    std::unique_ptr<vlm_tpen_fichier> chart(parse(base + ".vlm"));
    if (!chart) return 1;

    // Fixed order, whatever the order of the options.
    const Export exports[] = {
        {line.xfig, ".fig", &vlm_tpen_fichier::put_xfig},
        {line.le, ".le", &vlm_tpen_fichier::put_le},
        {line.esterel, ".strl", &vlm_tpen_fichier::put_strl5},
    };
    int status = 0;
    for (const Export& e : exports) {
        if (!e.wanted) continue;
        const String path = base + e.extension;
        String why;
        // Waits as a shell's redirection does: a FIFO's reader may come late.
        if ((chart.get()->*e.write)(path, chart->mon_nom_module(), &why, wait_without_end)) {
            std::cout << "generation of " << path << std::endl;
        } else {
            std::cerr << "generation of " << path
                      << " failed: " << (why.empty() ? "not written" : why) << std::endl;
            status = 1;
        }
    }
    return status;
}

}  // namespace velmor
