// Declaration records of a chart: the entries of its interface tables.
// Plain values: every field is a String or a standard list, copies are
// member-wise and nothing refers to anything else by pointer.
#pragma once

#include <iosfwd>
#include <list>

#include "Stringpp.h"

// One signal or variable: an input, output, local, variable or sensor of a
// chart, or an entry of an external module's interface.
class vlm_declaration_variables {
public:
    vlm_declaration_variables();  // "?" and "?"
    // From the pointed texts (reader, dialogs); a null pointer keeps "?".
    vlm_declaration_variables(const String* type, const String* name);
    vlm_declaration_variables(const String& type, const String& name);

    String typev() const;  // may be empty: a declaration without type
    String nom() const;

    // ---- model-file writer (defined in model/ by the model-file code) ----
    std::ostream& put_vlm(std::ostream& os) const;
    // ---- end model-file writer ----

    // ---- exports (defined in the velmor_generators library) ----
    // Light Esterel (and Esterel signals): name, then ": " and the type
    // unless the type is "pure".
    std::ostream& put_le(std::ostream& os) const;
    // ---- end exports ----

private:
    friend bool operator==(const vlm_declaration_variables&, const vlm_declaration_variables&);
    friend bool operator<(const vlm_declaration_variables&, const vlm_declaration_variables&);
    friend std::ostream& operator<<(std::ostream&, const vlm_declaration_variables&);
    String typev_ = "?";
    String nom_ = "?";
};
// Equal when type and name are equal.
bool operator==(const vlm_declaration_variables& a, const vlm_declaration_variables& b);
bool operator!=(const vlm_declaration_variables& a, const vlm_declaration_variables& b);
// By name, then by type when the names are equal.
bool operator<(const vlm_declaration_variables& a, const vlm_declaration_variables& b);
// Debug form: name " : " type, no line end.
std::ostream& operator<<(std::ostream& os, const vlm_declaration_variables& v);

// One constant.
class vlm_declaration_constants {
public:
    vlm_declaration_constants();  // "?", "?", "?"
    vlm_declaration_constants(const String& type, const String& name, const String& value);
    // From the pointed texts (reader, dialog); a null pointer keeps "?".
    vlm_declaration_constants(const String* type, const String* name, const String* value);

    String typev() const;
    String name() const;  // may be empty
    String value() const;
    void typev(const String& t);
    void name(const String& n);
    void value(const String& v);

    // ---- model-file writer (defined in model/ by the model-file code) ----
    std::ostream& put_vlm(std::ostream& os) const;
    // ---- end model-file writer ----

    // ---- exports (defined in the velmor_generators library) ----
    // Light Esterel (and Esterel constants): type, a blank, then name:="value",
    // or only "value" when the name is empty.
    std::ostream& put_le(std::ostream& os) const;
    // ---- end exports ----

private:
    friend bool operator==(const vlm_declaration_constants&, const vlm_declaration_constants&);
    friend std::ostream& operator<<(std::ostream&, const vlm_declaration_constants&);
    String typev_ = "?";
    String name_ = "?";
    String value_ = "?";
};
// Equal when all three texts are equal.
bool operator==(const vlm_declaration_constants& a, const vlm_declaration_constants& b);
bool operator!=(const vlm_declaration_constants& a, const vlm_declaration_constants& b);
// Debug form: type " " name "= " '"' value '"' " ", no line end.
std::ostream& operator<<(std::ostream& os, const vlm_declaration_constants& c);

// One function signature.
class vlm_declaration_functions {
public:
    vlm_declaration_functions();  // "?", "?", no arguments
    // Result before name: callers rely on this argument order.
    vlm_declaration_functions(const String& result, const String& name,
                              const std::list<String>& arguments);
    // From the pointed values (reader); a null pointer keeps the default.
    vlm_declaration_functions(const String* result, const String* name,
                              const std::list<String>* arguments);

    String name() const;
    String result() const;
    std::list<String> arguments() const;  // argument type names, in order
    void name(const String& n);
    void result(const String& r);
    void arguments(const std::list<String>& a);

    // ---- model-file writer (defined in model/ by the model-file code) ----
    std::ostream& put_vlm(std::ostream& os) const;
    // ---- end model-file writer ----

    // ---- exports (defined in the velmor_generators library) ----
    // Esterel: name(arg,arg): result.
    std::ostream& put_strl5(std::ostream& os) const;
    // (the stream operator of a function, its Light Esterel form, is in
    // model/ beside the other debug forms)
    // ---- end exports ----

private:
    friend bool operator==(const vlm_declaration_functions&, const vlm_declaration_functions&);
    String name_ = "?";
    String result_ = "?";
    std::list<String> arguments_;
};
// Equal when name, result and every argument type are equal.
bool operator==(const vlm_declaration_functions& a, const vlm_declaration_functions& b);
bool operator!=(const vlm_declaration_functions& a, const vlm_declaration_functions& b);
// Light Esterel form: result name(arg,arg), no line end.
std::ostream& operator<<(std::ostream& os, const vlm_declaration_functions& f);

// One external module that states may run.
class vlm_declaration_progs {
public:
    vlm_declaration_progs();  // "?" texts, empty lists
    // Path first although the module name is stored first: callers rely on it.
    // A null pointer keeps the default of its field.
    vlm_declaration_progs(const String* path, const String* file, const String* module,
                          const std::list<vlm_declaration_variables>* inputs,
                          const std::list<vlm_declaration_variables>* sensors,
                          const std::list<vlm_declaration_variables>* outputs);
    vlm_declaration_progs(const String& path, const String& file, const String& module,
                          const std::list<vlm_declaration_variables>& inputs,
                          const std::list<vlm_declaration_variables>& sensors,
                          const std::list<vlm_declaration_variables>& outputs);

    String nom_module() const;
    String nom_fichier() const;  // model file of the module, no extension
    String chemin() const;       // its directory
    std::list<vlm_declaration_variables> my_inputs_list() const;
    std::list<vlm_declaration_variables> my_outputs_list() const;
    // The sensors have no getter: nothing outside reads them.

    // ---- model-file writer (defined in model/ by the model-file code) ----
    // Writes several lines; the module's sensors are never written.
    std::ostream& put_vlm(std::ostream& os) const;
    // ---- end model-file writer ----

    // ---- exports (defined in the velmor_generators library) ----
    // Light Esterel: "path": file: module.
    std::ostream& put_le(std::ostream& os) const;
    // ---- end exports ----

private:
    friend bool operator==(const vlm_declaration_progs&, const vlm_declaration_progs&);
    friend std::ostream& operator<<(std::ostream&, const vlm_declaration_progs&);
    String nom_module_ = "?";
    String nom_fichier_ = "?";
    String chemin_ = "?";
    std::list<vlm_declaration_variables> inputs_;
    std::list<vlm_declaration_variables> sensors_;
    std::list<vlm_declaration_variables> outputs_;
};
// Equal when path, file name and module name are equal; the lists take no part.
bool operator==(const vlm_declaration_progs& a, const vlm_declaration_progs& b);
bool operator!=(const vlm_declaration_progs& a, const vlm_declaration_progs& b);
// Debug form: path ": " file ": " module, no line end.
std::ostream& operator<<(std::ostream& os, const vlm_declaration_progs& p);

// One pre: the previous value of a signal.
class vlm_declaration_pres {
public:
    vlm_declaration_pres();  // three empty texts (unlike the other records)
    vlm_declaration_pres(const String& prename, const String& actualname,
                         const String& initialname);
    // From the pointed texts (reader); a null pointer keeps "".
    vlm_declaration_pres(const String* prename, const String* actualname,
                         const String* initialname);

    String prename() const;      // the name used in conditions
    String actualname() const;   // the signal whose previous value it is
    String initialname() const;  // the initial value (a constant's text)
    void prename(const String& n);
    void actualname(const String& n);
    void initialname(const String& n);

    // ---- model-file writer (defined in model/ by the model-file code) ----
    std::ostream& put_vlm(std::ostream& os) const;
    // ---- end model-file writer ----

    // ---- exports (defined in the velmor_generators library) ----
    // Light Esterel: prename " : " signal " $ " initial value.
    std::ostream& put_le(std::ostream& os) const;
    // ---- end exports ----

private:
    friend bool operator==(const vlm_declaration_pres&, const vlm_declaration_pres&);
    friend std::ostream& operator<<(std::ostream&, const vlm_declaration_pres&);
    String prename_;
    String actualname_;
    String initialname_;
};
// Equal when all three texts are equal.
bool operator==(const vlm_declaration_pres& a, const vlm_declaration_pres& b);
bool operator!=(const vlm_declaration_pres& a, const vlm_declaration_pres& b);
// Debug form: prename " " actualname " " initialname " ", no line end.
std::ostream& operator<<(std::ostream& os, const vlm_declaration_pres& p);
