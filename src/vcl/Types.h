#pragma once

// The value types shared by the components: colours, anchors, enumerations and sets.
// Window descriptions name every value by its identifier: each enumeration's names are in
// Types.cpp (enumInfo).

#include "Enumeration.h"
#include "Set.h"

#include <cstdint>

namespace Vcl {

// A colour is 0x00BBGGRR for a plain colour; 0xFF0000nn stands for the desktop's
// system colour number nn and is looked up when drawn.
enum TColor : std::int32_t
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
    clActiveCaption = std::int32_t(0xFF000002),
    clWindow = std::int32_t(0xFF000005),
    clWindowText = std::int32_t(0xFF000008),
    clBtnFace = std::int32_t(0xFF00000F),
    clBtnShadow = std::int32_t(0xFF000010),
    clBtnText = std::int32_t(0xFF000012),
    clBtnHighlight = std::int32_t(0xFF000014),
    clGradientActiveCaption = std::int32_t(0xFF00001B),
};

enum TAnchorKind
{
    akLeft = 0x1,
    akTop = 0x2,
    akRight = 0x4,
    akBottom = 0x8
};
using TAnchors = Set<TAnchorKind>;

enum TFontStyle
{
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8
};
using TFontStyles = Set<TFontStyle>;

enum TFontCharset
{
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    RUSSIAN_CHARSET = 204
};

enum TPenStyle
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear
};

enum TBrushStyle
{
    bsSolid,
    bsClear
};

enum TShapeType
{
    stRectangle,
    stSquare,
    stRoundRect,
    stRoundSquare,
    stEllipse,
    stCircle
};

enum TBevelCut
{
    bvNone,
    bvLowered,
    bvRaised,
    bvSpace
};

enum TAlignment
{
    taLeftJustify,
    taRightJustify,
    taCenter
};

enum TTextLayout
{
    tlTop,
    tlCenter,
    tlBottom
};

enum TScrollBarKind
{
    sbHorizontal,
    sbVertical
};

enum TFormBorderStyle
{
    bsNone,
    bsSingle,
    bsSizeable,
    bsDialog,
    bsToolWindow,
    bsSizeToolWin
};

enum TBorderIcon
{
    biSystemMenu = 0x1,
    biMinimize = 0x2,
    biMaximize = 0x4,
    biHelp = 0x8
};
using TBorderIcons = Set<TBorderIcon>;

enum TPosition
{
    poDesigned,
    poDefault,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter
};

enum TWindowState
{
    wsNormal,
    wsMinimized,
    wsMaximized
};

// The keys a window acts on itself, by the window system's numbers for them.
enum TVirtualKey
{
    VK_RETURN = 0x0D,
    VK_ESCAPE = 0x1B,
    VK_F4 = 0x73
};

// The modifier keys held with a key.
enum TShiftStateKind
{
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4
};
using TShiftState = Set<TShiftStateKind>;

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

// The names of the values, for the window descriptions.
template <> const EnumInfo& enumInfo<TColor>();
template <> const EnumInfo& enumInfo<TAnchorKind>();
template <> const EnumInfo& enumInfo<TFontStyle>();
template <> const EnumInfo& enumInfo<TFontCharset>();
template <> const EnumInfo& enumInfo<TPenStyle>();
template <> const EnumInfo& enumInfo<TBrushStyle>();
template <> const EnumInfo& enumInfo<TShapeType>();
template <> const EnumInfo& enumInfo<TBevelCut>();
template <> const EnumInfo& enumInfo<TAlignment>();
template <> const EnumInfo& enumInfo<TTextLayout>();
template <> const EnumInfo& enumInfo<TScrollBarKind>();
template <> const EnumInfo& enumInfo<TFormBorderStyle>();
template <> const EnumInfo& enumInfo<TBorderIcon>();
template <> const EnumInfo& enumInfo<TPosition>();
template <> const EnumInfo& enumInfo<TWindowState>();
template <> const EnumInfo& enumInfo<TModalResult>();

} // namespace Vcl
