/*
 * Prints and numbers titles by Bradesco's rules, while the remittance and return records stay
 * those of the Pine parent. The check digit, taken over wallet plus nosso número, feeds both the
 * printed number and the number sent to Pine, so the two agree. The three overrides at the end
 * fill or read just the parts of Pine's records that differ.
 */
#include "banks/BancoPineBradesco.h"

#include "banks/BancoBradesco.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "core/titulo.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

// These values replace the ones Pine's constructor has just set, so they must stay in the body,
// after the parent has run.
TZuvoBancoPineBradesco::TZuvoBancoPineBradesco(TZuvoBanco* AOwner) : TZuvoBancoPine(AOwner) {
  fpNome = u"Bradesco";
  fpNumero = 237;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 6;
  fpTamanhoCarteira = 2;
  fCorrespondente = true;
  fpNumeroCorrespondente = 643;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoPineBradesco::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // Over the wallet the barcode carries: the digit of a wallet it could not carry names no title.
  NumeroDaCarteira(ZuvoTitulo);
  return bradesco::DigitoNossoNumero(*fpModulo, ZuvoTitulo.Carteira() + ZuvoTitulo.NossoNumero());
}

std::u16string TZuvoBancoPineBradesco::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // Bradesco's free field carries no nosso-número digit.
  const std::u16string corpo = IntToStrZero(fpNumero, 3) + u"9" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                               FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) +
                               bradesco::CampoLivre(Cedente(), ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero());
  // The digit is worked out over the 43 characters without it, then placed fifth, right after
  // "2379".
  return corpo.substr(0, 4) + CalcularDigitoCodigoBarras(corpo) + corpo.substr(4);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoPineBradesco::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Carteira() + u"/" + ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoPineBradesco::MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) {
  // Bradesco's agency and account, as the base prints them.
  return TZuvoBancoClass::MontarCampoCodigoCedente(ZuvoTitulo);
}

// --- Pine's files -------------------------------------------------------------------------------

std::u16string TZuvoBancoPineBradesco::CalcularNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // An 11-digit number and its digit make 12 characters, so one zero goes in front.
  const std::u16string correspondente =
      ClienteEmite() ? PadLeft(ZuvoTitulo.NossoNumero() + CalcularDigitoVerificador(ZuvoTitulo), 13, u'0')
                     : std::u16string(13, u'0');
  // 11 + 13 + 3 characters fill the 27 of the field.
  return std::u16string(11, u'0') + correspondente + u"   ";
}

// Same test as in CalcularNossoNumero: "4" goes with a number sent, "7" with zeros.
std::u16string TZuvoBancoPineBradesco::CalcularCarteira(TZuvoTitulo&) { return ClienteEmite() ? u"4" : u"7"; }

std::u16string TZuvoBancoPineBradesco::LerNossoNumero(const std::u16string& ALinha, TZuvoTitulo& ZuvoTitulo) {
  TZuvoBancoPine::LerNossoNumero(ALinha, ZuvoTitulo);
  // The width read follows fpTamanhoMaximoNossoNum, 11 here.
  ZuvoTitulo.SetNossoNumeroCorrespondente(LerCampoTamanho(ALinha, 95, fpTamanhoMaximoNossoNum));
  return {};
}

}  // namespace tavro
