// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C library's numbers with "." whatever the locale (CNumbersPosix.cpp,
// CNumbersWindows.cpp).

#include <memory>

namespace quendrix {

// libxlsxwriter prints the numbers of the chart with the C library's printf,
// which follows the locale's decimal separator. While one of these lives,
// the calling thread prints with ".".
class CNumbers {
public:
    CNumbers();
    ~CNumbers();
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    // What the thread printed with before: the platform's own record.
    struct Previous;
    std::unique_ptr<Previous> previous_;
};

} // namespace quendrix
