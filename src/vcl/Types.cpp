/*
 * Ties the enumerators of Types.h to their names, so that the description loader can turn an
 * identifier into a number and check a number written directly. The loader reaches a table through
 * the property's enumeration. An enumerator added to Types.h needs an entry here too, or
 * descriptions cannot name it. TVirtualKey and TShiftStateKind have no table.
 */
#include "Types.h"

namespace Vcl {

// Only TColor passes true, which lets a description give a number that no enumerator has. With
// false the loader takes listed values only: for TPenStyle 5 is psClear, while 6 is refused. A
// colour written as hex 0xFF00000F exceeds INT_MAX, so it is wrapped to -16777201, the value of
// clBtnFace. Names in a set are combined with OR: akLeft and akTop give 0x1 | 0x2 = 3.
VCL_ENUM_INFO(TColor, true, VCL_VALUE(clBlack), VCL_VALUE(clMaroon), VCL_VALUE(clGreen),
              VCL_VALUE(clOlive), VCL_VALUE(clNavy), VCL_VALUE(clPurple), VCL_VALUE(clTeal),
              VCL_VALUE(clGray), VCL_VALUE(clSilver), VCL_VALUE(clRed), VCL_VALUE(clLime),
              VCL_VALUE(clYellow), VCL_VALUE(clBlue), VCL_VALUE(clFuchsia), VCL_VALUE(clAqua),
              VCL_VALUE(clWhite), VCL_VALUE(clActiveCaption), VCL_VALUE(clWindow),
              VCL_VALUE(clWindowText), VCL_VALUE(clBtnFace), VCL_VALUE(clBtnShadow),
              VCL_VALUE(clBtnText), VCL_VALUE(clBtnHighlight), VCL_VALUE(clGradientActiveCaption))
VCL_ENUM_INFO(TAnchorKind, false, VCL_VALUE(akLeft), VCL_VALUE(akTop), VCL_VALUE(akRight),
              VCL_VALUE(akBottom))
VCL_ENUM_INFO(TFontStyle, false, VCL_VALUE(fsBold), VCL_VALUE(fsItalic), VCL_VALUE(fsUnderline),
              VCL_VALUE(fsStrikeOut))
VCL_ENUM_INFO(TFontCharset, false, VCL_VALUE(ANSI_CHARSET), VCL_VALUE(DEFAULT_CHARSET),
              VCL_VALUE(RUSSIAN_CHARSET))
VCL_ENUM_INFO(TPenStyle, false, VCL_VALUE(psSolid), VCL_VALUE(psDash), VCL_VALUE(psDot),
              VCL_VALUE(psDashDot), VCL_VALUE(psDashDotDot), VCL_VALUE(psClear))
VCL_ENUM_INFO(TBrushStyle, false, VCL_VALUE(bsSolid), VCL_VALUE(bsClear))
VCL_ENUM_INFO(TShapeType, false, VCL_VALUE(stRectangle), VCL_VALUE(stSquare),
              VCL_VALUE(stRoundRect), VCL_VALUE(stRoundSquare), VCL_VALUE(stEllipse),
              VCL_VALUE(stCircle))
VCL_ENUM_INFO(TBevelCut, false, VCL_VALUE(bvNone), VCL_VALUE(bvLowered), VCL_VALUE(bvRaised),
              VCL_VALUE(bvSpace))
VCL_ENUM_INFO(TAlignment, false, VCL_VALUE(taLeftJustify), VCL_VALUE(taRightJustify),
              VCL_VALUE(taCenter))
VCL_ENUM_INFO(TTextLayout, false, VCL_VALUE(tlTop), VCL_VALUE(tlCenter), VCL_VALUE(tlBottom))
VCL_ENUM_INFO(TScrollBarKind, false, VCL_VALUE(sbHorizontal), VCL_VALUE(sbVertical))
VCL_ENUM_INFO(TFormBorderStyle, false, VCL_VALUE(bsNone), VCL_VALUE(bsSingle),
              VCL_VALUE(bsSizeable), VCL_VALUE(bsDialog), VCL_VALUE(bsToolWindow),
              VCL_VALUE(bsSizeToolWin))
VCL_ENUM_INFO(TBorderIcon, false, VCL_VALUE(biSystemMenu), VCL_VALUE(biMinimize),
              VCL_VALUE(biMaximize), VCL_VALUE(biHelp))
VCL_ENUM_INFO(TPosition, false, VCL_VALUE(poDesigned), VCL_VALUE(poDefault),
              VCL_VALUE(poScreenCenter), VCL_VALUE(poDesktopCenter), VCL_VALUE(poMainFormCenter))
VCL_ENUM_INFO(TWindowState, false, VCL_VALUE(wsNormal), VCL_VALUE(wsMinimized),
              VCL_VALUE(wsMaximized))
VCL_ENUM_INFO(TModalResult, false, VCL_VALUE(mrNone), VCL_VALUE(mrOk), VCL_VALUE(mrCancel),
              VCL_VALUE(mrAbort), VCL_VALUE(mrRetry), VCL_VALUE(mrIgnore), VCL_VALUE(mrYes),
              VCL_VALUE(mrNo))

} // namespace Vcl
