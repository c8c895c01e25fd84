#pragma once

// The About box: name, version, author and a note on a sunken panel with the
// logo, and OK. The logo is decoded when it is first drawn.

#include <QDialog>

class AboutBox : public QDialog
{
public:
    explicit AboutBox(QWidget* parent);
};
