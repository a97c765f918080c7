/*
 * Value types for the declarations a model file lists: variables, constants, functions, external
 * modules and pre declarations. Each type has a pointer constructor for the grammar's actions,
 * which copies each non-null value and keeps the default for each null one, and a reference
 * constructor that sets every field. Getters return their field by value. Equality and stream
 * output give each type its comparison and its text form, and variables also get an ordering.
 */
#include "vlm_declarations.h"

#include <ostream>

namespace {
// The reader hands pointers; a missing value keeps the field's default.
template <class T>
void take(T& field, const T* value) {
    // A null pointer leaves the field as the type's default, so a declaration built from a partial
    // rule has empty fields rather than reading through null.
    if (value) field = *value;
}
}  // namespace

// ---- variables ----
vlm_declaration_variables::vlm_declaration_variables() = default;
// Type comes before name here; vlm_inoutput passes its (name, type) parameters in this swapped
// order.
vlm_declaration_variables::vlm_declaration_variables(const String* type, const String* name) {
    take(typev_, type);
    take(nom_, name);
}
vlm_declaration_variables::vlm_declaration_variables(const String& type, const String& name)
    : typev_(type), nom_(name) {}
String vlm_declaration_variables::typev() const { return typev_; }
String vlm_declaration_variables::nom() const { return nom_; }

bool operator==(const vlm_declaration_variables& a, const vlm_declaration_variables& b) {
    return a.typev_ == b.typev_ && a.nom_ == b.nom_;
}
bool operator!=(const vlm_declaration_variables& a, const vlm_declaration_variables& b) {
    return !(a == b);
}
// Orders by name first, then by type; both fields are compared, so two declarations are equal
// exactly when neither is less. Example: (type "int", name "b") sorts before (type "bool", name
// "c") because "b" < "c".
bool operator<(const vlm_declaration_variables& a, const vlm_declaration_variables& b) {
    if (a.nom_ != b.nom_) return a.nom_ < b.nom_;
    return a.typev_ < b.typev_;
}
// Writes "name : type", e.g. "x : int".
std::ostream& operator<<(std::ostream& os, const vlm_declaration_variables& v) {
    return os << v.nom_ << " : " << v.typev_;
}

// ---- constants ----
vlm_declaration_constants::vlm_declaration_constants() = default;
vlm_declaration_constants::vlm_declaration_constants(const String& type, const String& name,
                                                     const String& value)
    : typev_(type), name_(name), value_(value) {}
// Used by vlm_constant, which replaces a null name with an empty String before calling, so name_
// is always set from a value there.
vlm_declaration_constants::vlm_declaration_constants(const String* type, const String* name,
                                                     const String* value) {
    take(typev_, type);
    take(name_, name);
    take(value_, value);
}
String vlm_declaration_constants::typev() const { return typev_; }
String vlm_declaration_constants::name() const { return name_; }
String vlm_declaration_constants::value() const { return value_; }
void vlm_declaration_constants::typev(const String& t) { typev_ = t; }
void vlm_declaration_constants::name(const String& n) { name_ = n; }
void vlm_declaration_constants::value(const String& v) { value_ = v; }

bool operator==(const vlm_declaration_constants& a, const vlm_declaration_constants& b) {
    return a.typev_ == b.typev_ && a.name_ == b.name_ && a.value_ == b.value_;
}
bool operator!=(const vlm_declaration_constants& a, const vlm_declaration_constants& b) {
    return !(a == b);
}
// Example: type "int", name "N", value "3" prints int N= "3" with a trailing space after the
// closing quote.
std::ostream& operator<<(std::ostream& os, const vlm_declaration_constants& c) {
    return os << c.typev_ << " " << c.name_ << "= \"" << c.value_ << "\" ";
}

// ---- functions ----
vlm_declaration_functions::vlm_declaration_functions() = default;
vlm_declaration_functions::vlm_declaration_functions(const String& result, const String& name,
                                                     const std::list<String>& arguments)
    : name_(name), result_(result), arguments_(arguments) {}
// A null argument list leaves arguments_ empty, the same as a function declared with no arguments.
vlm_declaration_functions::vlm_declaration_functions(const String* result, const String* name,
                                                     const std::list<String>* arguments) {
    take(result_, result);
    take(name_, name);
    take(arguments_, arguments);
}
String vlm_declaration_functions::name() const { return name_; }
String vlm_declaration_functions::result() const { return result_; }
std::list<String> vlm_declaration_functions::arguments() const { return arguments_; }
void vlm_declaration_functions::name(const String& n) { name_ = n; }
void vlm_declaration_functions::result(const String& r) { result_ = r; }
void vlm_declaration_functions::arguments(const std::list<String>& a) { arguments_ = a; }

bool operator==(const vlm_declaration_functions& a, const vlm_declaration_functions& b) {
    return a.name_ == b.name_ && a.result_ == b.result_ && a.arguments_ == b.arguments_;
}
bool operator!=(const vlm_declaration_functions& a, const vlm_declaration_functions& b) {
    return !(a == b);
}
// The Light Esterel form, which the debug dump shows as well.
std::ostream& operator<<(std::ostream& os, const vlm_declaration_functions& f) {
    // Arguments are joined by commas with no spaces: result "int", name "f", arguments a and b
    // give "int f(a,b)"; no arguments give "int f()".
    os << f.result() << " " << f.name() << "(";
    const char* sep = "";
    for (const String& a : f.arguments()) {
        os << sep << a;
        sep = ",";
    }
    return os << ")";
}

// ---- external modules ----
vlm_declaration_progs::vlm_declaration_progs() = default;
// vlm_run passes empty lists in place of null ones through or_empty, and vlm_run_full_path passes
// empty lists for all three, so these lists are always set from a value on those paths.
vlm_declaration_progs::vlm_declaration_progs(const String* path, const String* file,
                                             const String* module,
                                             const std::list<vlm_declaration_variables>* inputs,
                                             const std::list<vlm_declaration_variables>* sensors,
                                             const std::list<vlm_declaration_variables>* outputs) {
    take(chemin_, path);
    take(nom_fichier_, file);
    take(nom_module_, module);
    take(inputs_, inputs);
    take(sensors_, sensors);
    take(outputs_, outputs);
}
vlm_declaration_progs::vlm_declaration_progs(const String& path, const String& file,
                                             const String& module,
                                             const std::list<vlm_declaration_variables>& inputs,
                                             const std::list<vlm_declaration_variables>& sensors,
                                             const std::list<vlm_declaration_variables>& outputs)
    : nom_module_(module),
      nom_fichier_(file),
      chemin_(path),
      inputs_(inputs),
      sensors_(sensors),
      outputs_(outputs) {}
String vlm_declaration_progs::nom_module() const { return nom_module_; }
String vlm_declaration_progs::nom_fichier() const { return nom_fichier_; }
String vlm_declaration_progs::chemin() const { return chemin_; }
std::list<vlm_declaration_variables> vlm_declaration_progs::my_inputs_list() const {
    return inputs_;
}
std::list<vlm_declaration_variables> vlm_declaration_progs::my_outputs_list() const {
    return outputs_;
}

// Only path, file and module are compared: two module declarations that differ just in their
// input, sensor or output lists compare equal.
bool operator==(const vlm_declaration_progs& a, const vlm_declaration_progs& b) {
    return a.chemin_ == b.chemin_ && a.nom_fichier_ == b.nom_fichier_ &&
           a.nom_module_ == b.nom_module_;
}
bool operator!=(const vlm_declaration_progs& a, const vlm_declaration_progs& b) {
    return !(a == b);
}
// Writes "path: file: module"; the variable lists are not written.
std::ostream& operator<<(std::ostream& os, const vlm_declaration_progs& p) {
    return os << p.chemin_ << ": " << p.nom_fichier_ << ": " << p.nom_module_;
}

// ---- pres ----
vlm_declaration_pres::vlm_declaration_pres() = default;
vlm_declaration_pres::vlm_declaration_pres(const String& prename, const String& actualname,
                                           const String& initialname)
    : prename_(prename), actualname_(actualname), initialname_(initialname) {}
vlm_declaration_pres::vlm_declaration_pres(const String* prename, const String* actualname,
                                           const String* initialname) {
    take(prename_, prename);
    take(actualname_, actualname);
    take(initialname_, initialname);
}
String vlm_declaration_pres::prename() const { return prename_; }
String vlm_declaration_pres::actualname() const { return actualname_; }
String vlm_declaration_pres::initialname() const { return initialname_; }
void vlm_declaration_pres::prename(const String& n) { prename_ = n; }
void vlm_declaration_pres::actualname(const String& n) { actualname_ = n; }
void vlm_declaration_pres::initialname(const String& n) { initialname_ = n; }

bool operator==(const vlm_declaration_pres& a, const vlm_declaration_pres& b) {
    return a.prename_ == b.prename_ && a.actualname_ == b.actualname_ &&
           a.initialname_ == b.initialname_;
}
bool operator!=(const vlm_declaration_pres& a, const vlm_declaration_pres& b) { return !(a == b); }
// Writes the three names separated by spaces, with a trailing space.
std::ostream& operator<<(std::ostream& os, const vlm_declaration_pres& p) {
    return os << p.prename_ << " " << p.actualname_ << " " << p.initialname_ << " ";
}
