// Build step: puts next to the program the default password file and the manual.
//   MakeInstallFiles <folder>
// The password file is written only when there is none, so that a rebuild never undoes
// a password the user has changed; the manual is written every time.
#include "app/Manual.h"
#include "app/PasswordStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeInstallFiles <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString passwordFile = dir.filePath(QStringLiteral("unins000.dll"));
    try {
        if (!QFile::exists(passwordFile))
            app::WriteStoredValue(app::HashedValue(app::NormalForm(QStringLiteral(TRAGORA_DEFAULT_PASSWORD))),
                                  passwordFile);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "MakeInstallFiles: %s\n", e.what());
        return 1;
    }
    if (!WriteManual(dir.filePath(QStringLiteral("Guida.pdf")))) {
        std::fprintf(stderr, "MakeInstallFiles: cannot write the manual\n");
        return 1;
    }
    return 0;
}
