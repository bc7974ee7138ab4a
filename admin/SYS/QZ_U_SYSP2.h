#pragma once

#include "admin/SYS/OknoOpravy.h"

// "Odstranění duplicitních dokumentů z archivu": the archived documents of
// kinds that do not fit their delivery note or invoice deleted.
class TQZ_F_SYSP2 : public OknoOpravy
{
    Q_OBJECT

public:
    explicit TQZ_F_SYSP2(QWidget *parent = nullptr);

protected:
    void proved() override;
};
