#pragma once
// The splash window: the maker's banner and web site.
#include "shared/LinkWindow.h"

#include <memory>

namespace Ui { class TfrmSplash; }

class TfrmSplash : public shared::LinkWindow {
    Q_OBJECT

public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    ~TfrmSplash() override;

public slots:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TfrmSplash> ui;
};
