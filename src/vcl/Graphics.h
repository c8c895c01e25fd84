#pragma once

// Fonts, pens and brushes of the components.

#include "FontValue.h"
#include "Rgb.h"
#include "String.h"
#include "Types.h"

#include <QObject>

namespace Vcl {

// The desktop's colour for a colour value now: a system colour is looked up at the moment of
// drawing.
Rgb resolveColor(TColor color);

class TFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Vcl::String Name READ Name WRITE setName)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(Vcl::TFontStyles Style READ Style WRITE setStyle)
    Q_PROPERTY(Vcl::TColor Color READ Color WRITE setColor)
    Q_PROPERTY(Vcl::TFontCharset Charset READ Charset WRITE setCharset)

public:
    explicit TFont(QObject* parent = nullptr);

    String Name() const { return m_name; }
    void setName(const String& name);
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return m_height; }
    void setHeight(int height);
    TFontStyles Style() const { return m_style; }
    void setStyle(TFontStyles style);
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    TFontCharset Charset() const { return m_charset; }
    void setCharset(TFontCharset charset);

    void Assign(const TFont& other);
    // What the font draws with.
    FontValue Value() const;

signals:
    void changed();

private:
    String m_name = u"MS Sans Serif";
    int m_height = -11;
    TFontStyles m_style;
    TColor m_color = clWindowText;
    TFontCharset m_charset = DEFAULT_CHARSET;
};

class TPen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Vcl::TColor Color READ Color WRITE setColor)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(Vcl::TPenStyle Style READ Style WRITE setStyle)

public:
    explicit TPen(QObject* parent = nullptr) : QObject(parent) {}

    TColor Color() const { return m_color; }
    void setColor(TColor color);
    int Width() const { return m_width; }
    void setWidth(int width);
    TPenStyle Style() const { return m_style; }
    void setStyle(TPenStyle style);

signals:
    void changed();

private:
    TColor m_color = clBlack;
    int m_width = 1;
    TPenStyle m_style = psSolid;
};

class TBrush : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Vcl::TColor Color READ Color WRITE setColor)
    Q_PROPERTY(Vcl::TBrushStyle Style READ Style WRITE setStyle)

public:
    explicit TBrush(QObject* parent = nullptr) : QObject(parent) {}

    TColor Color() const { return m_color; }
    void setColor(TColor color);
    TBrushStyle Style() const { return m_style; }
    void setStyle(TBrushStyle style);

signals:
    void changed();

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = bsSolid;
};

} // namespace Vcl
