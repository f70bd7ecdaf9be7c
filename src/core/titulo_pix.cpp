#include <string>
#include <utility>

#include "core/boleto.h"
#include "core/titulo.h"
#include "util/pix.h"
#include "util/text.h"

namespace tavro {

namespace {

// The postal code as the payload carries it: its eight digits, the mask ("01310-100") dropped.
// One that is not eight digits is left out of the payload, as a missing one is, rather than
// written as other digits: cut, zero-filled or stripped of a letter it would be another place.
std::u16string CEPDoPIX(std::u16string cep) {
  std::erase_if(cep, [](char16_t c) { return c == u'-' || c == u'.' || c == u' '; });
  return cep.size() == 8 && StrIsNumber(cep) ? cep : std::u16string();
}

}  // namespace

void TZuvoBoletoPIXQRCode::PIXQRCodeDinamico(const std::u16string& AURL, const std::u16string& ATXID,
                                             TZuvoTitulo& ATitulo) {
  // Blanks count as missing: a blank URL would give a payload that points nowhere.
  if (Trim(AURL).empty() || Trim(ATXID).empty()) throw Exception(ZuvoStr(u"URL e TXID é obrigatório!"));

  TZuvoPIXQRCodeDinamico qr;
  // Missing beneficiary data leave their items out instead of failing.
  qr.SetIgnoreErrors(true);
  if (TZuvoBoleto* boleto = ATitulo.ZuvoBoleto()) {
    const TZuvoCedente& cedente = boleto->Cedente();
    qr.SetMerchantName(cedente.NomeCedente());
    qr.SetMerchantCity(cedente.Cidade());
    qr.SetPostalCode(CEPDoPIX(cedente.CEP()));
  }
  qr.SetURL(AURL);
  // The transaction id stays in txId only: the payload keeps its own "***".
  std::u16string emv = qr.AsString();
  std::u16string url = AURL, txId = ATXID;

  // Moves cannot fail: the three change together, once the group is there.
  TZuvoPIXDados& dados = fDados.Escrever();
  dados.url = std::move(url);
  dados.txId = std::move(txId);
  dados.emv = std::move(emv);
}

}  // namespace tavro
