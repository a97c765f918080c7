// Light Esterel forms of the declaration records.
#include <ostream>

#include "vlm_declarations.h"

std::ostream& vlm_declaration_variables::put_le(std::ostream& os) const {
    os << nom_;
    // A pure signal is written by its name alone; any other type follows after ": ".
    if (typev_ != "pure") os << ": " << typev_;
    return os;
}

std::ostream& vlm_declaration_constants::put_le(std::ostream& os) const {
    os << typev_ << " ";
    // There are four cases. Name and value give name:="value", name only gives name, value only
    // gives "value", and neither leaves just the type and a space.
    if (!name_.empty()) {
        os << name_;
        if (!value_.empty()) os << ":=\"" << value_ << "\"";
    } else if (!value_.empty()) {
        os << "\"" << value_ << "\"";
    }
    return os;
}

std::ostream& vlm_declaration_pres::put_le(std::ostream& os) const {
    // A pre reads as its name, ":", the actual name, "$" and the initial name.
    return os << prename_ << " : " << actualname_ << " $ " << initialname_;
}

std::ostream& vlm_declaration_progs::put_le(std::ostream& os) const {
    // The program's path is quoted, followed by its file name and module name.
    return os << "\"" << chemin_ << "\": " << nom_fichier_ << ": " << nom_module_;
}
