#pragma once
// The C library's locale of a desktop in another language, for the life of the object: what
// QApplication sets from LANG and LC_ALL at start-up, set here after the application exists.
#include <clocale>
#include <string>

// The desktops the number, date and text rules must not notice.
inline const char *const kDesktopLocales[] = {"C", "it_IT.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"};

class ProcessLocale {
public:
    explicit ProcessLocale(const char *name) : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        m_set = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    ProcessLocale(const ProcessLocale &) = delete;
    ProcessLocale &operator=(const ProcessLocale &) = delete;

    // False when this machine lacks the locale (scripts/install-deps.sh generates them).
    bool set() const { return m_set; }
    // The decimal point the C library now uses: proof that the locale took effect.
    static std::string DecimalPoint() { return std::localeconv()->decimal_point; }

private:
    std::string m_saved;
    bool m_set = false;
};
