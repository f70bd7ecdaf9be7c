#pragma once
// Document validation (CPF, CNPJ, state registrations and the other Brazilian documents) and
// the printed masks of those documents.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "util/calcdigito.h"

namespace tavro {

enum TZuvoValTipoDocto : uint8_t {
  docCPF,
  docCNPJ,
  docUF,
  docInscEst,
  docNumCheque,
  docPIS,
  docCEP,
  docCartaoCredito,
  docSuframa,
  docGTIN,
  docRenavam,
  docEmail,
  docCNH,
  docPrefixoGTIN,
  docCAEPF,
  docPlacaMercosul,
  docCNS,
};

// Receives the final message of a failed validation.
using TZuvoValidadorMsg = std::function<void(const std::u16string& Mensagem)>;

// Validates one document at a time. Failure is data (false and MsgErro); an exception carrying
// MsgErro is raised only with RaiseExcept, after OnMsgErro has run. Reusable for any number of
// documents and kinds.
class TZuvoValidador {
 public:
  TZuvoValidador() = default;

  TZuvoValTipoDocto TipoDocto() const { return fsTipoDocto; }
  void SetTipoDocto(TZuvoValTipoDocto value) { fsTipoDocto = value; }
  const std::u16string& Documento() const { return fsDocumento; }
  // A different value resets MsgErro to "Função Validar não foi chamada"; the same value keeps
  // the outcome of the last Validar.
  void SetDocumento(std::u16string_view Value);
  const std::u16string& Complemento() const { return fsComplemento; }
  void SetComplemento(std::u16string_view Value) { fsComplemento = Value; }
  bool ExibeDigitoCorreto() const { return fsExibeDigitoCorreto; }
  void SetExibeDigitoCorreto(bool value) { fsExibeDigitoCorreto = value; }
  const std::u16string& IgnorarChar() const { return fsIgnorarChar; }
  void SetIgnorarChar(std::u16string_view value) { fsIgnorarChar = value; }
  bool AjustarTamanho() const { return fsAjustarTamanho; }
  void SetAjustarTamanho(bool value) { fsAjustarTamanho = value; }
  bool PermiteVazio() const { return fsPermiteVazio; }
  void SetPermiteVazio(bool value) { fsPermiteVazio = value; }
  bool RaiseExcept() const { return fsRaiseExcept; }
  void SetRaiseExcept(bool value) { fsRaiseExcept = value; }
  const TZuvoValidadorMsg& OnMsgErro() const { return fsOnMsgErro; }
  void SetOnMsgErro(TZuvoValidadorMsg value) { fsOnMsgErro = std::move(value); }

  const std::u16string& DoctoValidado() const { return fsDocto; }
  std::u16string MsgErro() const;
  TZuvoCalcDigito& Modulo() { return fsModulo; }
  const TZuvoCalcDigito& Modulo() const { return fsModulo; }
  const std::u16string& DigitoCalculado() const { return fsDigitoCalculado; }

  // Drops the IgnorarChar characters, upper-cases a-z and trims (e-mail: trimmed only).
  std::u16string LimpaDocto(std::u16string_view AString) const;
  bool Validar();
  // The cleaned document in the printed mask of its kind; validates nothing.
  std::u16string Formatar() const;

 private:
  std::u16string DoisDigitos(std::u16string base);
  // Zero-fills DoctoValidado on the left to the kind's length when AjustarTamanho is set.
  void AjustaTamanho(int tamanho);
  void ValidarCPF();
  void ValidarCNPJ();
  void ValidarUF(std::u16string_view UF);
  void ValidarIE();
  void ValidarCheque();
  void ValidarPIS();
  void ValidarCEP();
  void ValidarCartaoCredito();
  void ValidarSuframa();
  void ValidarGTIN();
  void ValidarRenavam();
  void ValidarEmail();
  void ValidarCNH();
  void ValidarPrefixoGTIN();
  void ValidarCAEPF();
  void ValidarPlaca();
  void ValidarCNS();
  bool validaCnsInic12();
  bool validaCnsInic789();
  static std::u16string CalcularDV(std::u16string_view ACodigoGTIN);

  std::u16string fsIgnorarChar = u"./-";
  std::u16string fsDocumento;
  std::u16string fsComplemento;
  std::u16string fsDocto;
  std::u16string fsMsgErro;
  bool fsRaiseExcept = false;
  TZuvoValidadorMsg fsOnMsgErro;
  TZuvoValTipoDocto fsTipoDocto = docCPF;
  bool fsPermiteVazio = false;
  bool fsAjustarTamanho = false;
  TZuvoCalcDigito fsModulo;
  bool fsExibeDigitoCorreto = false;
  std::u16string fsDigitoCalculado;
};

// Empty text when valid, otherwise the message; never raises for an invalid document.
std::u16string ValidarDocumento(TZuvoValTipoDocto TipoDocto, std::u16string_view Documento,
                                std::u16string_view Complemento);
std::u16string ValidarCPF(std::u16string_view Documento);
std::u16string ValidarCNPJ(std::u16string_view Documento);

// The 14 characters of an alphanumeric CNPJ (twelve of 0-9/A-Z with at least one letter, then two
// digits; valid since July 2026) written in the text, upper-cased, with punctuation and blanks
// dropped and the zeros of a wider field on the left; empty when the text is not one. Only the
// shape counts: the check digits are the validator's business.
std::u16string CNPJAlfanumerico(std::u16string_view documento);
// Whether the text is an alphanumeric CNPJ whose check digits are right. Text around a
// document ("CPF 111.444.777-35") may take a CNPJ's shape; its check digits tell them apart.
bool CNPJAlfanumericoValido(std::u16string_view documento);
// Whether `cpf` (11 digits, no mask) has the check digits of a CPF and is not a row of one digit
// (000.000.000-00 and 111.111.111-11 have right check digits and name no one). No allocation: the
// title checks ask it for every title.
bool CPFValido(std::u16string_view cpf);
// The same for `cnpj`, 14 characters without mask, numeric or alphanumeric (12 of 0-9/A-Z, two
// digits).
bool CNPJValido(std::u16string_view cnpj);
// A CNPJ/CPF as records carry it and as two documents compare: a valid alphanumeric CNPJ's 14
// characters, otherwise the digits of the text. Its length tells a CPF (11) from a CNPJ (14).
std::u16string DocumentoLimpo(std::u16string_view documento);
// Whether two CNPJ/CPF texts name the same document: an alphanumeric CNPJ by its characters,
// any other by its digits, zeros on the left aside (files zero-fill a CPF to a CNPJ's width).
// An empty document names none.
bool MesmoDocumento(std::u16string_view a, std::u16string_view b);

// Printed masks. None validates or raises; a short value is zero-filled on the left.
std::u16string FormatarCPF(std::u16string_view AValue);
// An alphanumeric CNPJ keeps its letters ("12.ABC.345/01DE-35"); any other text its digits.
std::u16string FormatarCNPJ(std::u16string_view AValue);
std::u16string FormatarCAEPF(std::u16string_view AValue);
// Empty for no digits, CNPJ mask for exactly 14 digits or an alphanumeric CNPJ, CPF mask otherwise.
std::u16string FormatarCNPJouCPF(std::u16string_view AValue);
std::u16string FormatarPlaca(std::u16string_view AValue);
std::u16string FormatarCheque(std::u16string_view AValue);
std::u16string FormatarPIS(std::u16string_view AValue);
std::u16string FormatarCEP(std::u16string_view AValue);
std::u16string FormatarSUFRAMA(std::u16string_view AValue);
std::u16string MascaraIE(std::u16string_view AValue, std::u16string_view UF);
std::u16string FormatarIE(std::u16string_view AValue, std::u16string_view UF);
// Fills the "*" of the mask with the value right-aligned; missing leading positions become "0",
// surplus leading characters of the value are dropped.
std::u16string FormatarMascaraNumerica(std::u16string_view ANumValue, std::u16string_view Mascara);

}  // namespace tavro
