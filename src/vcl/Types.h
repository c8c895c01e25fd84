#pragma once

// The value types shared by the components: colours, anchors, enumerations and sets.
// They live in one Qt namespace so that window descriptions can name every value
// by its identifier through the meta-object system.

#include <QObject>

namespace Vcl {
Q_NAMESPACE

// A colour is 0x00BBGGRR for a plain colour; 0xFF0000nn stands for the desktop's
// system colour number nn and is looked up when drawn.
enum TColor : qint32
{
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    clActiveCaption = qint32(0xFF000002),
    clWindow = qint32(0xFF000005),
    clWindowText = qint32(0xFF000008),
    clBtnFace = qint32(0xFF00000F),
    clBtnShadow = qint32(0xFF000010),
    clBtnText = qint32(0xFF000012),
    clBtnHighlight = qint32(0xFF000014),
    clGradientActiveCaption = qint32(0xFF00001B),
};
Q_ENUM_NS(TColor)

enum TAnchorKind
{
    akLeft = 0x1,
    akTop = 0x2,
    akRight = 0x4,
    akBottom = 0x8
};
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TFontStyle
{
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TFontCharset
{
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    RUSSIAN_CHARSET = 204
};
Q_ENUM_NS(TFontCharset)

enum TPenStyle
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear
};
Q_ENUM_NS(TPenStyle)

enum TBrushStyle
{
    bsSolid,
    bsClear
};
Q_ENUM_NS(TBrushStyle)

enum TShapeType
{
    stRectangle,
    stSquare,
    stRoundRect,
    stRoundSquare,
    stEllipse,
    stCircle
};
Q_ENUM_NS(TShapeType)

enum TBevelCut
{
    bvNone,
    bvLowered,
    bvRaised,
    bvSpace
};
Q_ENUM_NS(TBevelCut)

enum TAlignment
{
    taLeftJustify,
    taRightJustify,
    taCenter
};
Q_ENUM_NS(TAlignment)

enum TTextLayout
{
    tlTop,
    tlCenter,
    tlBottom
};
Q_ENUM_NS(TTextLayout)

enum TScrollBarKind
{
    sbHorizontal,
    sbVertical
};
Q_ENUM_NS(TScrollBarKind)

enum TFormBorderStyle
{
    bsNone,
    bsSingle,
    bsSizeable,
    bsDialog,
    bsToolWindow,
    bsSizeToolWin
};
Q_ENUM_NS(TFormBorderStyle)

enum TBorderIcon
{
    biSystemMenu = 0x1,
    biMinimize = 0x2,
    biMaximize = 0x4,
    biHelp = 0x8
};
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_FLAG_NS(TBorderIcons)

enum TPosition
{
    poDesigned,
    poDefault,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter
};
Q_ENUM_NS(TPosition)

enum TWindowState
{
    wsNormal,
    wsMinimized,
    wsMaximized
};
Q_ENUM_NS(TWindowState)

// The results a modal window ends with.
enum TModalResult
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};
Q_ENUM_NS(TModalResult)

} // namespace Vcl

Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TBorderIcons)
