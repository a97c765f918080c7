#include "batch_generation.h"

#include <iostream>
#include <memory>

#include "export_formats.h"
#include "vlm_norm.h"

namespace velmor {

int run_batch(const CommandLine& line) {
    const String base = supress_filename_extension(line.file);
    std::unique_ptr<vlm_tpen_fichier> chart(parse(base + ".vlm"));
    if (!chart) return 1;

    int status = 0;
    // The table's order, whatever the order of the options.
    for (const ExportFormat& format : export_formats) {
        if (!line.exports.count(&format)) continue;
        const String path = base + format.extension;
        String why;
        // Waits as a shell's redirection does: a FIFO's reader may come late.
        if ((chart.get()->*format.write)(path, chart->mon_nom_module(), &why, without_end)) {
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
