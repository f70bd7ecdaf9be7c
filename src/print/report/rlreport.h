#pragma once
// A small banded report engine: a report has a page setup, detail bands printed once per record
// from top to bottom, and controls placed on the bands (labels, memos, rotated labels, rules and
// rectangles, images, Interleaved 2 of 5 barcodes) or on the page itself. Preparing a report
// runs its events and band handlers and lays every control out into prepared pages, which the
// exporters of rlexport.h turn into PDF, raster images or HTML.
//
// Geometry is in the layout unit: pixels at 96 per inch (A4 portrait is 794 x 1123), positions
// relative to the band (page controls: to the page); margins and page sizes in millimetres; font
// heights are character heights in pixels (8 px = 6 pt).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/report/rlimagem.h"

namespace tavro {

// Pixels per millimetre of the layout unit.
inline constexpr double RLPixelsPorMM = 96.0 / 25.4;

// What a fixed box keeps a text legible with: the smallest character height a text is shrunk to
// (8 px, 6 points) and the narrowest it is condensed to, half its width. Text condensed further
// runs its letters together and is no longer read reliably, on paper or by a reader's software.
inline constexpr double RLAlturaMinima = 8;
inline constexpr double RLLarguraMinima = 0.5;

enum class TRLAlign : uint8_t { taLeft, taCenter, taRight };

struct TRLFont {
  // Arial, Arial Black and MS Sans Serif print in Liberation Sans, Courier New in Liberation
  // Mono, Wingdings (a symbol font) through DejaVu Sans; any other name is refused when the
  // report is prepared.
  std::u16string Name = u"Arial";
  double Height = 13;
  bool Bold = false;
  uint32_t Color = 0x000000;
};

class TRLPagina;
class TRLFontes;

// One of the data a box's text joins, with the text it gave.
struct TRLDado {
  std::u16string Nome, Texto;
};

class TRLControl {
 public:
  virtual ~TRLControl() = default;
  std::u16string Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  // The datum the box shows, as a refusal names it ("Nome do pagador"); a box whose text joins
  // several data lists them instead, and a refusal names the one that gave the most of the text,
  // quoting it.
  std::u16string Dado;
  std::vector<TRLDado> Dados;
  // Lays the control out into the page, its container's top-left corner at (x0, y0).
  virtual void Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const = 0;
};

// One line of text in a box. A fixed label keeps its box and never loses a character of a longer
// text: it condenses it a little, shrinks it down to the smallest legible size, then breaks it on
// as many lines as the box holds; a text that would still need condensing below the legible floor
// is refused, naming the label's datum. A label that is not fixed grows to its text, keeping its
// left edge, right edge or centre by its alignment.
class TRLLabel : public TRLControl {
 public:
  std::u16string Caption;
  TRLFont Font;
  TRLAlign Alignment = TRLAlign::taLeft;
  bool Fixed = false;
  // An opaque label paints its box with Color below the text.
  bool Transparent = true;
  uint32_t Color = 0xFFFFFF;
  void Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const override;
};

// Lines of text, each broken at blanks to the box width. A fixed memo keeps its box: lines that
// would fall below it are kept by a smaller type down to the smallest legible size, then by lines
// broken wider and condensed back into the box down to the legible floor; a text that still does
// not fit is refused, naming the memo's datum.
class TRLMemo : public TRLControl {
 public:
  std::vector<std::u16string> Lines;
  TRLFont Font;
  TRLAlign Alignment = TRLAlign::taLeft;
  bool Fixed = false;
  // Its lines are parts of one block (a name, then its address): where they cannot each keep lines
  // of their own, they run on, a blank between them, before the print is refused.
  bool Continuo = false;
  // The whole text, its lines split at CR LF, a lone CR or a lone LF.
  void SetText(const std::u16string& text);
  std::u16string Text() const;
  void Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const override;
};

// Fixed memos one under another in a shared box. Each keeps the place and the room it was drawn
// with while its text fits them; a text that needs more lines takes them and moves the memos
// below down into the room the box has left, with the captions and rules that go with them, or
// when that is not enough all of them close up, each right below the one above it. When the box
// cannot hold them even so, they shrink and condense together as one memo does, never below the
// legible size and floor; past that the print is refused, naming the memo that needed the room.
class TRLPilha : public TRLControl {
 public:
  TRLPilha();
  ~TRLPilha() override;
  // A memo of the stack, fixed; its Left, Top, Width and Height are relative to the stack.
  TRLMemo* Add();
  // A caption, rule or other control that keeps its place beside the memo added last and moves
  // with it; its position is relative to the stack.
  template <class T>
  T* Junto() {
    fItens.back().Junto.push_back(std::make_unique<T>());
    return static_cast<T*>(fItens.back().Junto.back().get());
  }
  void Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const override;

 private:
  struct Item {
    std::unique_ptr<TRLMemo> Memo;
    std::vector<std::unique_ptr<TRLControl>> Junto;
  };
  std::vector<Item> fItens;
};

// Text turned 90 degrees counter-clockwise (read from bottom to top), centred in its box, and
// drawn smaller when it is longer than the box is high; a box without size is fitted to the text
// with (Left, Top) as its top-left corner.
class TRLAngleLabel : public TRLControl {
 public:
  std::u16string Caption;
  TRLFont Font;
  void Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const override;
};

// A rule through the middle of its box (horizontal or vertical), or the box's outline.
class TRLDraw : public TRLControl {
 public:
  enum class TKind : uint8_t { dkHorizontal, dkVertical, dkRectangle };
  TKind Kind = TKind::dkHorizontal;
  bool Dotted = false;
  double PenWidth = 1;
  uint32_t Color = 0x000000;
  void Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const override;
};

// A picture in a box: scaled proportionally into it (Scaled), centred in it (Center), or at its
// own size from the top-left corner. No picture prints nothing.
class TRLImage : public TRLControl {
 public:
  std::shared_ptr<TRLPicture> Picture;
  bool Scaled = true;
  bool Center = false;
  void Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const override;
};

// Interleaved 2 of 5 without added check digit, bars filling the box between its margins. A text
// that is no valid code is drawn anyway: its non-digits are left out and an odd count of digits
// gets a leading 0.
class TRLBarcode : public TRLControl {
 public:
  std::u16string Caption;
  double Ratio = 3;  // wide to narrow
  double MarginLeftMM = 1;
  double MarginRightMM = 1;
  void Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const override;
};

// The bar and space widths, in narrow modules, of the Interleaved 2 of 5 code of a text, start
// and stop patterns included (bars at even positions).
std::vector<int> RLBarrasI25(const std::u16string& texto, int largo);

enum class TRLRecordAction : uint8_t { raUseIt, raIgnoreIt };

class TRLBand {
 public:
  std::u16string Name;
  double Left = 0, Width = 0, Height = 0;
  bool Visible = true;
  // Printed at the foot of the page (with any bottom bands that follow it).
  bool AlignToBottom = false;
  std::function<void(bool& PrintIt)> BeforePrint;

  // Adds a control; the band owns it and draws controls in the order they were added.
  template <class T>
  T* Add() {
    fControles.push_back(std::make_unique<T>());
    return static_cast<T*>(fControles.back().get());
  }
  // Moves a control to the end of the drawing order, so it lies above the ones it overlaps.
  void BringToFront(const TRLControl* c);
  const std::vector<std::unique_ptr<TRLControl>>& Controls() const { return fControles; }

 private:
  std::vector<std::unique_ptr<TRLControl>> fControles;
};

class TRLDocumento;
class TRLSaida;

class TRLReport {
 public:
  TRLReport();
  ~TRLReport();
  TRLReport(const TRLReport&) = delete;
  TRLReport& operator=(const TRLReport&) = delete;

  std::u16string Name;
  std::u16string Title;
  // Page size as printed (orientation already applied) and margins, in millimetres.
  double PageWidthMM = 210, PageHeightMM = 297;
  double MarginLeftMM = 0, MarginTopMM = 0, MarginRightMM = 0, MarginBottomMM = 0;
  TRLFont DefaultFont;

  std::function<void(bool& PrintIt)> OnBeforePrint;
  std::function<void(int& Count)> OnDataCount;
  std::function<void(int RecNo, int CopyNo, bool& Eof, TRLRecordAction& Action)> OnDataRecord;

  TRLBand* AddBand();
  const std::vector<std::unique_ptr<TRLBand>>& Bands() const { return fBandas; }
  // Controls placed on the page outside the bands, printed on every page.
  TRLBand& Page() { return fPagina; }

  // Runs the report: the before-print event (a false print flag ends the preparation: the answer
  // is then null, and nothing reached the output), the count event, then one data-record event
  // per record until it signals the end, and for every record used the visible bands, each after
  // its own handler. A band that does not fit below the previous one starts a new page. Each page
  // goes to the output as soon as it is complete, and the output's end follows the last; without
  // an output the document keeps every page. Failures of the events and handlers leave as they
  // were raised.
  std::unique_ptr<TRLDocumento> Preparar(TRLSaida* saida = nullptr);

 private:
  std::vector<std::unique_ptr<TRLBand>> fBandas;
  TRLBand fPagina;
};

}  // namespace tavro
