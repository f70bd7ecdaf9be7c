// libFuzzer target: arbitrary bytes through the return driver, as a host's return file.
//
// The first byte chooses how the rest is read:
//   bits 0-1  0 or 3: the bytes as they are; 1: the first line made a CNAB 400 return header
//             (400 characters, "02RETORNO"); 2: the first line made a CNAB 240 return header
//             (240 characters, "2" at 143). Reaching the readers needs such a first line, which
//             random bytes almost never are.
//   bit 2     LeCedenteRetorno (the file may choose the bank and overwrite the beneficiary)
//   bits 3-5  the selected bank: none (base layout), Bradesco, Itaú, Banco do Brasil, Caixa,
//             Santander, Sicredi or Bancoob
//   bit 6     LerNossoNumeroCompleto
//   bit 7     the file name the readers quote in their messages
// Only the library's own error class is an expected outcome; anything else (another exception,
// a sanitizer report, a crash) is a finding.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/boleto.h"
#include "core/titulo.h"
#include "util/text.h"
#include "util/types.h"

namespace {

using tavro::TZuvoTipoCobranca;

constexpr TZuvoTipoCobranca kBancos[8] = {
    TZuvoTipoCobranca::cobNenhum,        TZuvoTipoCobranca::cobBradesco,        TZuvoTipoCobranca::cobItau,
    TZuvoTipoCobranca::cobBancoDoBrasil, TZuvoTipoCobranca::cobCaixaEconomica, TZuvoTipoCobranca::cobSantander,
    TZuvoTipoCobranca::cobSicred,        TZuvoTipoCobranca::cobBancoob};

// Forces the first line (up to the first CR or LF) to the width of a family's return header.
std::string AjustaCabecalho(std::string bytes, bool cnab400) {
  const size_t largura = cnab400 ? 400 : 240;
  size_t fim = bytes.find_first_of("\r\n");
  std::string primeira = bytes.substr(0, fim);
  const std::string resto = fim == std::string::npos ? std::string() : bytes.substr(fim);
  primeira.resize(largura, ' ');
  if (cnab400)
    primeira.replace(0, 9, "02RETORNO");
  else
    primeira[142] = '2';
  return primeira + resto;
}

void Exercita(tavro::TZuvoBoleto& boleto) {
  // What the exports read back of each title: the bank's rules over data that came from the file.
  for (const auto& titulo : boleto.ListadeBoletos()) {
    tavro::TZuvoTitulo& t = *titulo;
    try {
      t.OcorrenciaOriginal().Descricao();
      t.OcorrenciaOriginal().CodigoBanco();
      boleto.Banco().MontarCampoCodigoCedente(t);
      boleto.Banco().MontarCampoNossoNumero(t);
      const std::u16string codigoBarras = boleto.Banco().MontarCodigoBarras(t);
      boleto.Banco().MontarLinhaDigitavel(codigoBarras, &t);
    } catch (const tavro::Exception&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t controle = data[0];
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (controle & 3) {
    case 1: bytes = AjustaCabecalho(std::move(bytes), true); break;
    case 2: bytes = AjustaCabecalho(std::move(bytes), false); break;
    default: break;
  }

  tavro::TZuvoBoleto boleto;
  try {
    boleto.Banco().SetTipoCobranca(kBancos[(controle >> 3) & 7]);
    tavro::TZuvoCedente& cedente = boleto.Cedente();
    cedente.SetCodigoCedente(u"4321");
    cedente.SetAgencia(u"1234");
    cedente.SetConta(u"12345");
    cedente.SetContaDigito(u"6");
    cedente.SetCNPJCPF(u"11222333000181");
  } catch (const tavro::Exception&) {
    __builtin_trap();  // the set-up itself must never fail
  }
  boleto.SetLeCedenteRetorno((controle & 4) != 0);
  boleto.SetLerNossoNumeroCompleto((controle & 64) != 0);
  if (controle & 128) boleto.SetNomeArqRetorno(u"RETORNO.RET");

  std::istringstream stream(bytes);
  try {
    boleto.LerRetorno(stream);
  } catch (const tavro::Exception&) {
  }
  Exercita(boleto);
  return 0;
}
