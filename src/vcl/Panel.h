#pragma once

// A flat container with up to two bevels drawn inside its own rectangle and an
// optional centred caption.

#include "WinControl.h"

namespace Vcl {

class TPanel : public TWinControl
{
    VCL_CLASS(TPanel);

public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void setBevelInner(TBevelCut cut);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    String Caption() const { return m_caption; }
    void setCaption(const String& caption);
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);

protected:
    void paint(Canvas& canvas) override;

private:
    TBevelCut m_bevelOuter = bvRaised;
    TBevelCut m_bevelInner = bvNone;
    // Thickness of either bevel, at least 1. With both bevels present, a width of 2 and a border
    // of 3, the face of a 100 by 50 panel starts at 7, 7 and measures 86 by 36.
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    String m_caption;
    TAlignment m_alignment = taCenter;
};

} // namespace Vcl
