#pragma once

// A lightweight text control. With AutoSize it takes the size of its text once
// its window has been created and whenever its text or font changes later;
// WordWrap breaks the text at spaces to fit the width it has at that moment.

#include "Control.h"

namespace Vcl {

class TextBlock;

class TLabel : public TControl
{
    VCL_CLASS(TLabel);

public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;

    String Caption() const { return m_caption; }
    void setCaption(const String& caption);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wordWrap);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    TTextLayout Layout() const { return m_layout; }
    void setLayout(TTextLayout layout);

    // The lines as they are drawn now.
    std::vector<String> Lines() const;

    void Loaded() override;

protected:
    void FontChanged() override;
    void paint(Canvas& canvas) override;

private:
    // Lays the text out for the current width; with AutoSize, takes its size.
    void layoutText();

    String m_caption;
    bool m_autoSize = true;
    bool m_wordWrap = false;
    bool m_transparent = false;
    TAlignment m_alignment = taLeftJustify;
    TTextLayout m_layout = tlTop;
    std::unique_ptr<TextBlock> m_text;
};

} // namespace Vcl
