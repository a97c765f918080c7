// Free templates over std::list for code that treats a list as a numbered
// sequence. Positions are 1-based; a position that does not exist gives the
// zero value T{} (0 for numbers, "" for strings, an empty list for lists).
// No template changes a list's length.
#pragma once

#include <cstddef>
#include <iostream>
#include <list>

// 1-based position of the first element equal to `value`; 0 when none.
template <class T>
int item_where(const std::list<T>& l, const T& value) {
    int n = 1;
    for (const T& e : l) {
        if (e == value) return n;
        ++n;
    }
    return 0;
}

// True when some element equals `value`.
template <class T>
bool item_in(const std::list<T>& l, const T& value) {
    for (const T& e : l)
        if (e == value) return true;
    return false;
}

// The n-th element (1-based); T{} when n < 1 or n > size.
template <class T>
T read_number(const std::list<T>& l, int n) {
    if (n < 1 || static_cast<std::size_t>(n) > l.size()) return T{};
    auto it = l.begin();
    for (int i = 1; i < n; ++i) ++it;
    return *it;
}

// The n-th element (1-based) becomes `value`; no change outside 1..size.
template <class T>
void replace_number(std::list<T>& l, int n, const T& value) {
    if (n < 1 || static_cast<std::size_t>(n) > l.size()) return;
    auto it = l.begin();
    for (int i = 1; i < n; ++i) ++it;
    *it = value;
}

// The first element; for an empty list a warning line on stderr and T{}.
template <class T>
T car(const std::list<T>& l) {
    if (l.empty()) {
        std::cerr << "Warning: abnormal use of car(list<T> &)" << std::endl;
        return T{};
    }
    return l.front();
}

// New[] array holding copies of the elements in order (the caller frees it
// with delete[] and knows its length from size()); null for an empty list.
template <class T>
T* array_convert(const std::list<T>& l) {
    if (l.empty()) return nullptr;
    T* a = new T[l.size()];
    std::size_t i = 0;
    for (const T& e : l) a[i++] = e;
    return a;
}

// "(" elements separated by ", " ")"; nested lists in the same form.
template <class T>
std::ostream& operator<<(std::ostream& os, const std::list<T>& l) {
    os << "(";
    bool first = true;
    for (const T& e : l) {
        if (!first) os << ", ";
        first = false;
        os << e;
        os.flush();
    }
    os << ")";
    os.flush();
    return os;
}
