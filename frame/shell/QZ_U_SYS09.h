#pragma once

#include <QDialog>

// The about box "O aplikaci".
class TQZ_F_SYS09 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS09(QWidget *parent = nullptr);
    static void AboutSpust(QWidget *parent);
};
