#pragma once
// The information window: the maker's e-mail link.
#include "shared/LinkWindow.h"

#include <memory>

namespace Ui { class TfrmInfo; }

class TfrmInfo : public shared::LinkWindow {
    Q_OBJECT

public:
    explicit TfrmInfo(QWidget *parent = nullptr);
    ~TfrmInfo() override;

public slots:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TfrmInfo> ui;
};

// The mail link handed to the desktop: subject and body percent-encoded, in double quotes.
QString InfoMailTarget();
