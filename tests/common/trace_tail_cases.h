// Model files whose trace ends with characters the scanner copied after the
// grammar's last trace line, each with its whole expected trace: the loader
// and the batch road must write every one of them to the trace file.
#pragma once

#include <string>
#include <vector>

struct TraceTailCase {
    const char* name;
    std::string model;   // the model file
    std::string trace;   // the whole trace file
    bool accepted;       // false: the grammar rejects the file
    std::string syntax;  // the grammar's message for a rejected file
};

// Every section empty; each line end "\n" or "\r\n".
inline std::string empty_chart(const std::string& eol) {
    std::string s = "Name: m : synccharts_model:;" + eol + eol;
    for (const char* k : {"Type:", "Input:", "Sensor:", "Output:", "Local:", "Variable:", "Run:",
                          "Function:", "Constant:", "Pre:", "Action:", "Star:"})
        s += k + eol + ";" + eol + eol;
    return s + "Transition:" + eol + ";" + eol;
}

// The trace of empty_chart: each line of an empty list is written after the
// section's semicolon was read, hence after the carriage returns (`cr`) of
// the lines before it; the last one is read past when the end of the file
// is looked for.
inline std::string empty_chart_trace(const std::string& cr) {
    const std::string before_list = cr + cr + cr;
    return "7 --> m\n"
           "3,5 --> synccharts_model:\n" +
           before_list +
           "5 --> liste types vide\n"
           "4 --> definition de la liste des types\n" +
           before_list +
           "5 --> liste inoutput vide\n"
           "4 --> definition de la liste des inputs\n" +
           before_list +
           "5 --> liste inoutput vide\n"
           "8 --> definition de la liste des sensors\n" +
           before_list +
           "5 --> liste inoutput vide\n"
           "8 --> definition de la liste des outputs\n" +
           before_list +
           "5 --> liste inoutput vide\n"
           "8 --> definition de la liste des outputs\n" +
           before_list +
           "5 --> liste inoutput vide\n"
           "8 --> definition de la liste des variables\n" +
           before_list +
           "5 --> liste run vide\n"
           "9 --> definition de la liste des runs\n" +
           before_list +
           "5 --> liste fonction vide\n"
           "9 --> definition de la liste des fonctions\n" +
           before_list +
           "5 --> liste constante vide\n"
           "9 --> definition de la liste des constantes\n" +
           before_list +
           "5 --> liste pres vide\n"
           "9 --> definition de la liste des pres\n" +
           before_list +
           "8 --> liste action vide\n"
           "7 --> definition de la liste des actions\n"
           "2 --> entete et table bdd cree\n" +
           before_list +
           "13 --> generation liste vide\n"
           "12 --> definition table etat\n" +
           before_list +
           "25 --> generation liste de transition vide\n"
           "24 --> definition table transition\n"
           "11 --> corps cree\n"
           "1 --> synccharts cree\n" +
           cr;
}

inline std::vector<TraceTailCase> trace_tail_cases() {
    return {
        {"crlf_line_ends", empty_chart("\r\n"), empty_chart_trace("\r"), true, ""},
        // The scanner copies '#' while it looks for the token after the header.
        {"comment_after_header", "Name: hash : basic_model:;\n# a comment\nType:\n;\n",
         "7 --> hash\n3,2 --> basic_model:\n#", false,
         "syntax error, unexpected WORD, expecting TYPE or INPUT"},
        // A quote that closes no string is a character of its own.
        {"stray_quote_at_the_end", empty_chart("\n") + "\"", empty_chart_trace("") + "\"", true,
         ""},
    };
}
