#pragma once
// Weighted-sum check digits (modulo 11 and modulo 10) of banking and tax documents.

#include <cstdint>
#include <string>
#include <string_view>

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
  void SetDocumento(std::u16string_view value) { fsDocto = value; }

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
};

}  // namespace tavro
