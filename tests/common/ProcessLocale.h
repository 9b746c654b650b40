#pragma once
// The C library's locale of a desktop in another language, for the life of the object: what
// QApplication sets from LANG and LC_ALL at start-up, set here after the application exists.
#include <clocale>
#include <cstdio>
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

// Whether the C library took the locale that LANG and LC_ALL ask for, as the application object
// set it at start-up; says so on stderr when not. Where the machine lacks that locale the C
// library silently stays in "C", and a run meant to prove the program on that desktop would
// prove nothing: the test mains refuse it. (Asked again, then put back as Qt left it: Qt may have
// moved LC_CTYPE to UTF-8.)
inline bool DesktopLocaleInstalled()
{
    const std::string asSet = std::setlocale(LC_ALL, nullptr);
    const bool available = std::setlocale(LC_ALL, "") != nullptr;
    std::setlocale(LC_ALL, asSet.c_str());
    if (!available)
        std::fprintf(stderr, "The locale that LANG/LC_ALL ask for is not installed here: "
                             "run scripts/install-deps.sh, or run the tests without it.\n");
    return available;
}
