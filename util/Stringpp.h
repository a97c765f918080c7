// Small text functions over String used by every layer: number conversions,
// character-class tests, extraction by position, tokens and records,
// substitution, trimming, file names and directories.
//
// Positions are 0-based; "not found" is -1. No function throws, loops
// forever or reads outside its text: positions outside the text give "".
// The 32-bit conversions wrap modulo 2^32 instead of overflowing.
#pragma once

#include <cstdint>
#include <string>

typedef std::string String;

// ---- Conversions between text and numbers --------------------------------

// New[] array of length+1 chars: the text (embedded NULs kept) then a NUL.
// The caller frees it with delete[].
char* Stoa(const String& s);
// Decimal reading without validation: "" -> 0, leading '-' negates,
// every other character adds (code - '0'); "12a" -> 169, "1a" -> 59.
int32_t Stol(const String& s);
int Stoi(const String& s);       // as Stol
int64_t Stoll(const String& s);  // as Stol, in 64 bits
// Skips leading spaces, optional '-', then digits and `sep`; the count of
// digits after the last `sep` gives the divisor. Stops at anything else.
// "12." -> 12, ".5" -> 0.5, "1.2.3" -> 12.3, "-" -> -0.0, "" -> 0.
long double Stod(const String& s, char sep);
String unslong2S(uint32_t v);  // decimal digits, "0" for 0
String long2S(int32_t v);      // with "-" for negatives
// Hex reading: 0-9a-fA-F give their value, any other character 0.
uint32_t Stouhex(const String& s);
// Stouhex less 2^(4*length) when the first digit is above '7'.
int32_t Stoshex(const String& s);
uint32_t Stoubin(const String& s);  // value = 2*value + (code - '0')
int32_t Stosbin(const String& s);   // two's complement: "1" -> -1, "10" -> -2
// Stouhex of the text before `marker`; without the marker Stol of the text,
// with "Decimal Conversion <value>" written on stderr.
int32_t Stohex(const String& s, const String& marker);
// Stouhex of the text from `marker` on; without it Stol of the text.
int32_t Stoloruhex(const String& marker, const String& s);
String unslongbyS(uint32_t v);  // base 8 with letters 'A'..'H'; 0 -> "A"
String bin8toS(int v);          // low 8 bits as '0'/'1', MSB first
String hex1toS(int v);          // lower-case hex digit of v mod 16
String hex2toS(int v);
String hex4toS(int v);
String hex8toS(int32_t v);
// Fixed point with n decimals (n <= 0: nothing after the point), the last
// decimal rounded to the nearest, a half rounded down (toward zero), since
// only a remainder strictly above one half rounds up; a fraction rounding
// to 1 carries into the integer part. Non-finite values give "nan", "inf" or "-inf".
String dtoS(double d, int n);
String ctoS(char c);

// ---- Tests ----------------------------------------------------------------

bool checkuint(const String& s);  // non-empty, digits only
bool checkint(const String& s);   // checkuint, or '-' then checkuint
// Identifier, first char letter or '_', last char letter or digit;
// one character must be a letter. "_a" true, "_" and "a_" false.
bool checkvarname_with_pre_underscore(const String& s);
bool checkvarname(const String& s);  // as above, first char a letter
bool est_lc(char c);                 // letter, digit, '_' or '@'
bool beginbynumber(const String& s);
bool checkhex(const String& s);       // "" true
bool checkhexintel(const String& s);  // hex digits then a final 'h'
bool checkbin(const String& s);       // "" true
bool checkdouble(const String& s);    // always true; writes a reminder on stderr
bool check_ISO_8859_1_alphabetical_letter(char c);
bool contains(const String& s, const String& part);  // "" always occurs
// The first occurrence of `token` only; true unless the character after it
// is an ASCII letter/digit or one of the accented letters (not '_').
bool contains_token(const String& s, const String& token);

// ---- Search and extraction ---------------------------------------------------

int find(const String& s, const String& part);  // -1 absent, 0 for ""
int char_occurences(const String& s, char c);
String my_before(const String& s, int n);  // first n chars, clamped
// From `pos` to the end; "" when pos >= length or pos < 0 (so a tail taken
// at length - 4 of a name shorter than its extension never equals it).
String my_after(const String& s, int pos);
// Positions from..to-1, stopping at the end of the text; "" when
// from >= length or from >= to; a negative `from` counts from 0.
String my_at(const String& s, int from, int to);

// ---- Tokens and records ------------------------------------------------------

// Next token after skipping `sep`: a run of est_lc characters or one other
// character; only separators left gives the separator itself. The text
// after the token goes to *rest (when rest is not null).
String next_Stringtoken(const String& s, char sep, String* rest);
// Text before the first `sep`; rest gets the text after it ("" without one).
String next_record(const String& s, char sep, String& rest);
// As above, ending at any of the NUL-terminated `seps`; found gets the
// separator met, or ' ' when none occurs.
String next_record(const String& s, const char* seps, String& rest, char& found);
// Text before the last `sep`; rest gets the text after it.
String last_record(const String& s, char sep, String& rest);

// ---- Substitution, case and trimming -------------------------------------

String substitute_char(const String& s, char c, const String& repl);
String substitute_char(const String& s, char c1, char c2);
// Left to right, non-overlapping; an empty pattern leaves the text as is.
String substitute_string(const String& s, const String& pattern, const String& repl);
// Replaces occurrences not touching an est_lc character on either side;
// an empty token leaves the text as is.
String substitute_token(const String& s, const String& token, const String& repl);
String cancel_begin_end_spaces(const String& s);  // ' ' only, tabs stay
String clever_substitute_space(const String& s, char c);
String downcase(const String& s);
String upcase(const String& s);               // drops bytes 0x80-0xFF
String upcase_accent(const String& s);        // é è ê->E, à â->A, ô->O, ç->C, 0x8C->I
String bdelete(const String& s);              // without first and last char
String latex_String_filter(const String& s);  // "_" -> "\_"

// ---- File names and directories -------------------------------------------

// Drops the extension after the last '.' of the last '/'-separated part:
// "m.vlm" -> "m", "abc." -> "abc"; "a..b", "dir.d/model", "../m" stay.
String supress_filename_extension(const String& name);
// Current working directory with '\' turned into '/'; "" when unreadable.
String my_current_directory();
// `path` relative to the directory `base` (the current directory when ""),
// with three trace lines on stderr. Equal texts give ""; texts with the
// same components (trailing or doubled '/') give "" too.
String relative_directory_path(const String& path, const String& base);
