// File-name and directory functions.
#include "Stringpp.h"

#include <iostream>

#include "platform.h"

String supress_filename_extension(const String& name) {
    std::size_t slash = name.rfind('/');
    std::size_t from = slash == String::npos ? 0 : slash + 1;
    std::size_t dot = name.rfind('.');
    // A dot inside a directory part is no extension, so "dir.d/model" and "../m" come back whole.
    if (dot == String::npos || dot < from) return name;
    if (dot + 1 == name.size()) return name.substr(0, dot);
    char next = name[dot + 1];
    if (next == '\\' || next == '/') return name;
    if (dot > 0 && name[dot - 1] == '.') return name;
    return name.substr(0, dot);
}

String my_current_directory() {
    return substitute_char(velmor::platform::current_directory(), '\\', '/');
}

String relative_directory_path(const String& path, const String& base) {
    String b = base.empty() ? my_current_directory() : base;
    std::cerr << "demarrage " << path << "|" << b << std::endl;
    String result;
    if (path != b) {
        String p = path, q = b;
        // Stop also when both are used up: texts that differ only by a trailing
        // or doubled '/' have no differing component.
        while (!p.empty() || !q.empty()) {
            String p_rest, q_rest;
            // Each pass drops one leading component from both texts; "/a/b/c" against "/a/x"
            // matches "" and "a", then stops with p "b/c" and q "x".
            if (next_record(p, '/', p_rest) != next_record(q, '/', q_rest)) break;
            p = p_rest;
            q = q_rest;
        }
        std::cerr << "intermediaire: " << p << "|" << q << std::endl;
        if (!q.empty()) {
            // Each '/' left in q gives one "../", then a final "..": q "x" gives "..".
            for (int i = char_occurences(q, '/'); i > 0; --i) result += "../";
            result += "..";
        }
        // When p still equals a relative path, no component was shared, and path is returned
        // unchanged; otherwise the example yields "../b/c".
        if (p != path || (!path.empty() && path[0] == '/')) {
            if (!p.empty()) result = q.empty() ? p : result + "/" + p;
        } else {
            result = path;
        }
    }
    std::cerr << "--> " << result << std::endl;
    return result;
}
