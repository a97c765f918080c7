// The words the writer refuses as names before ':' are exactly the
// scanner's keywords: read from the scanner's rules here, independently of
// how the build takes them, each confirmed by the real scanner and refused
// by the writer's check.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chart_kinds.h"
#include "modelfile_helpers.h"
#include "vlm_lexer.h"
#include "vlm_writer_check.h"
#include "vlm_writer_format.h"

namespace {

// Every rule of lex.vlm.l whose pattern is literal text ending in ':' (the
// lone ":" left out), with its quotes removed: "Input:", "NS:", ...
std::set<std::string> keyword_rules() {
    std::istringstream in(read_file(VELMOR_SOURCE_DIR "/model/lex.vlm.l"));
    std::set<std::string> spellings;
    int section = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("%%", 0) == 0) {
            ++section;
            continue;
        }
        if (section != 1 || line.empty() || std::isspace(static_cast<unsigned char>(line[0])))
            continue;
        std::string text;
        bool literal = true;
        for (char c : line.substr(0, line.find_first_of(" \t"))) {
            if (c == '"') continue;
            literal =
                literal && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':');
            text += c;
        }
        if (literal && text.size() > 1 && text.back() == ':') spellings.insert(text);
    }
    return spellings;
}

// The texts of the tokens the real scanner reads in `text`.
std::vector<std::string> tokens(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream skipped;
    vlmFlexLexer lexer(&in, &skipped);
    std::vector<std::string> texts;
    while (lexer.yylex() != 0) texts.emplace_back(lexer.YYText());
    return texts;
}

// What the writer's check says of a chart with one input of that name.
String input_named(const std::string& name) {
    vlm_tpen_fichier chart;
    chart.select_modele(velmor::model_synccharts);
    chart.table_inputs.push_back(vlm_declaration_variables(String("bool"), String(name)));
    return vlm_write_problem(chart, "m");
}

TEST(VlmKeywords, TheWriterRefusesExactlyTheScannersKeywords) {
    const std::set<std::string> rules = keyword_rules();
    ASSERT_FALSE(rules.empty()) << "no keyword rule read from lex.vlm.l";
    std::set<std::string> refused;
    for (const String& word : vlm_keywords()) refused.insert(word + ":");
    EXPECT_EQ(refused, rules);

    for (const std::string& spelling : rules) {
        SCOPED_TRACE(spelling);
        const std::string word = spelling.substr(0, spelling.size() - 1);
        // One token, not the word and a ':'.
        EXPECT_EQ(tokens(spelling), std::vector<std::string>{spelling});
        EXPECT_TRUE(vlm_is_keyword(word));
        EXPECT_EQ(input_named(word),
                  "input 0 name: \"" + word + "\" reads as a keyword before ':'");
    }
}

TEST(VlmKeywords, NearMissesAreWordsAndWritten) {
    for (const char* word : {"Inputs", "input", "NAME", "Nam", "synccharts", "ns"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(tokens(std::string(word) + ":"), (std::vector<std::string>{word, ":"}));
        EXPECT_FALSE(vlm_is_keyword(word));
        EXPECT_EQ(input_named(word), "");
    }
}

}  // namespace
