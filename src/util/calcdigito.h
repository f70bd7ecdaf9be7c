#pragma once
// Weighted-sum check digits (modulo 11 and modulo 10) of banking and tax documents.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tavro {

enum TZuvoCalcDigFormula : uint8_t { frModulo11, frModulo10PIS, frModulo10 };

// One instance is shared by every operation of its owner (a bank layout, the document
// validator), so each caller sets formula and weights fully before Calcular. The results stay
// readable until the next Calcular: layouts that need another digit rule ("P", "X", "1") read
// ModuloFinal or SomaDigitos and apply their own.
class TZuvoCalcDigito {
 public:
  TZuvoCalcDigito() = default;

  // Standard modulo 11: weights 2 to 9, starting weight 0, frModulo11. Leaves Documento and the
  // results as they are.
  void CalculoPadrao();
  // Never fails: a character that is not a digit counts as 0 but still takes its weight.
  void Calcular();

  int MultiplicadorInicial() const { return fsMultIni; }
  void SetMultiplicadorInicial(int value) { fsMultIni = value; }
  int MultiplicadorFinal() const { return fsMultFim; }
  void SetMultiplicadorFinal(int value) { fsMultFim = value; }
  // Weight of the rightmost character; honoured only inside [MultiplicadorInicial,
  // MultiplicadorFinal], so it can never apply to a descending cycle.
  int MultiplicadorAtual() const { return fsMultAtu; }
  void SetMultiplicadorAtual(int value) { fsMultAtu = value; }
  TZuvoCalcDigFormula FormulaDigito() const { return fsFormulaDigito; }
  void SetFormulaDigito(TZuvoCalcDigFormula value) { fsFormulaDigito = value; }
  const std::u16string& Documento() const { return fsDocto; }
  void SetDocumento(std::u16string_view value) {
    // Documents of one length follow one another (every nosso número of a layout): one no longer
    // than the document before is copied over its units, and only then is the string cut, so that
    // a view of that very document is read before anything of it changes.
    if (value.size() > fsDocto.size()) {
      fsDocto = value;
      return;
    }
    std::copy(value.begin(), value.end(), fsDocto.begin());
    fsDocto.resize(value.size());
  }
  // A document made only for the calculation (a layout's wallet and nosso número, for every
  // digit) is taken as it is instead of copied; a literal goes as a view.
  void SetDocumento(std::u16string&& value) { fsDocto = std::move(value); }
  void SetDocumento(const char16_t* value) { SetDocumento(std::u16string_view(value)); }

  int DigitoFinal() const { return fsDigitoFinal; }
  int SomaDigitos() const { return fsSomaDigitos; }
  int ModuloFinal() const { return fsModuloFinal; }

 private:
  int fsMultIni = 2;
  int fsMultFim = 9;
  int fsMultAtu = 0;
  TZuvoCalcDigFormula fsFormulaDigito = frModulo11;
  std::u16string fsDocto;
  int fsDigitoFinal = 0;
  int fsSomaDigitos = 0;
  int fsModuloFinal = 0;
  // Weights of the last cycle calculated, for the rightmost 16 characters (the rightmost last),
  // with the cycle and starting weight they were laid out for; a start of -1 has none.
  static constexpr int kPesoRapido = 1000;
  static constexpr size_t kUnidadesRapidas = 16;
  int fsPesosIni = 0;
  int fsPesosFim = 0;
  int fsPesosAtu = -1;
  int16_t fsPesos[kUnidadesRapidas] = {};
};

// The two check digits that close an ASBACE key, the free field of the banks of the ASBACE
// standard; Banrisul also prints them after its nosso número. Every character must be a decimal
// digit: another raises "'<character>' is not a valid integer value", so a key with a stray
// letter never reaches a barcode.
namespace asbace {

// The digits weighted from the rightmost one with 2, 3, ... up to PesoMaximo, then 2 again. With
// Resto, the sum modulo 11; otherwise 11 minus it, or 0 when the remainder is below 2.
std::u16string Modulo11(std::u16string_view Digitos, int PesoMaximo, bool Resto);
// Modulo 10 with weights 2, 1, 2, ... from the rightmost digit; a product above 9 counts less 9.
int CalcularDigito1(std::u16string_view Digitos);
// Modulo 11 with weights 2 to 7 over the digits followed by Digito1. A remainder of 1 has no digit
// of its own: Digito1 rises by one (9 becomes 0) and the digit is computed again, so the caller's
// first digit may change.
int CalcularDigito2(std::u16string_view Digitos, int& Digito1);
// Both digits as two characters, the first as the second left it.
std::u16string CalcularDigitos(std::u16string_view Digitos);

}  // namespace asbace

}  // namespace tavro
