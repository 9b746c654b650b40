#pragma once
// The one help window: the caller writes a title and a text into it and shows it modally.
#include "shared/LinkWindow.h"

#include <QStringList>
#include <memory>

namespace Ui { class TfrmGuida; }
class QLabel;
class QPlainTextEdit;

class TfrmGuida : public shared::LinkWindow {
    Q_OBJECT

public:
    explicit TfrmGuida(QWidget *parent = nullptr);
    ~TfrmGuida() override;

    QLabel *lblTitolo = nullptr;
    QPlainTextEdit *txtGuida = nullptr;

public slots:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TfrmGuida> ui;
};

// The paragraphs of a help text, an empty line between two: joined by CR LF CR LF.
QString JoinHelpParagraphs(const QStringList &paragraphs);
QStringList SplitHelpText(const QString &text);
// One help request: a fresh window owned by the caller, its title and text, shown modally, freed.
void ShowGuida(QWidget *owner, const QString &title, const QString &text);
