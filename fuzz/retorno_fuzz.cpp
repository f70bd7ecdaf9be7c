// libFuzzer target: arbitrary bytes through the return driver, as a host's return file.
//
// The first two bytes choose how the rest is read:
//   byte 0, bits 0-1  0 or 3: the bytes as they are; 1: the first line made a CNAB 400 return
//             header (400 characters, "02RETORNO", the selected bank's number at 77-79); 2: the
//             first line made a CNAB 240 return header (240 characters, the bank's number at 1-3,
//             "2" at 143). Reaching a layout's readers needs such a first line, which random
//             bytes almost never are.
//   byte 0, bit 2     LeCedenteRetorno (the file may choose the bank and overwrite the beneficiary)
//   byte 0, bit 3     the header made names the bank's correspondent (the files that layouts of
//                     titles issued through a partner bank read)
//   byte 0, bit 6     LerNossoNumeroCompleto
//   byte 0, bit 7     the file name the readers quote in their messages
//   byte 1            the selected bank kind, modulo the 54 kinds: every layout's readers are
//                     reached, those of the kinds no bank number leads to included
// Only the library's own error class is an expected outcome; anything else (another exception,
// a sanitizer report, a crash) is a finding. A read that fails must leave the titles the host
// had, and the bank it had selected, as they were.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "core/boleto.h"
#include "core/enums.h"
#include "core/titulo.h"
#include "util/text.h"
#include "util/types.h"

namespace {

using tavro::TZuvoTipoCobranca;

// Forces the first line (up to the first CR or LF) to the width of a family's return header
// naming the bank `numero`.
std::string AjustaCabecalho(std::string bytes, bool cnab400, int numero) {
  const size_t largura = cnab400 ? 400 : 240;
  size_t fim = bytes.find_first_of("\r\n");
  std::string primeira = bytes.substr(0, fim);
  const std::string resto = fim == std::string::npos ? std::string() : bytes.substr(fim);
  primeira.resize(largura, ' ');
  const int n = (numero % 1000 + 1000) % 1000;
  const char banco[3] = {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                         static_cast<char>('0' + n % 10)};
  if (cnab400) {
    primeira.replace(0, 9, "02RETORNO");
    primeira.replace(76, 3, banco, 3);
  } else {
    primeira.replace(0, 3, banco, 3);
    primeira[142] = '2';
  }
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
  if (size < 2) return 0;
  const uint8_t controle = data[0];
  const auto tipo = static_cast<TZuvoTipoCobranca>(data[1] % tavro::kEnumCount<TZuvoTipoCobranca>);
  std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  // The last input's component stays alive with its titles until the process ends, as a host's
  // does: the leak checker must find the titles, which lie in the list's own blocks, reachable.
  static std::unique_ptr<tavro::TZuvoBoleto> ultimo;
  auto componente = std::make_unique<tavro::TZuvoBoleto>();
  tavro::TZuvoBoleto& boleto = *componente;
  try {
    boleto.Banco().SetTipoCobranca(tipo);
    tavro::TZuvoCedente& cedente = boleto.Cedente();
    // An agency and an account that fit every layout's sizes (the narrowest agency has 2 digits).
    cedente.SetCodigoCedente(u"4321");
    cedente.SetAgencia(u"12");
    cedente.SetConta(u"12345");
    cedente.SetContaDigito(u"6");
    cedente.SetCNPJCPF(u"11222333000181");
  } catch (const tavro::Exception&) {
    __builtin_trap();  // the set-up itself must never fail
  }
  const int numero = (controle & 8) ? boleto.Banco().NumeroCorrespondente() : boleto.Banco().Numero();
  switch (controle & 3) {
    case 1: bytes = AjustaCabecalho(std::move(bytes), true, numero); break;
    case 2: bytes = AjustaCabecalho(std::move(bytes), false, numero); break;
    default: break;
  }
  boleto.SetLeCedenteRetorno((controle & 4) != 0);
  boleto.SetLerNossoNumeroCompleto((controle & 64) != 0);
  if (controle & 128) boleto.SetNomeArqRetorno(u"RETORNO.RET");

  // A title of the host's, which a failed read must leave in place.
  tavro::TZuvoTitulo& doHost = boleto.CriarTituloNaLista();
  doHost.SetNumeroDocumento(u"HOST");
  const tavro::TZuvoBancoClass* layout = &boleto.Banco().BancoClass();

  std::istringstream stream(bytes);
  try {
    boleto.LerRetorno(stream);
  } catch (const tavro::Exception&) {
    if (boleto.ListadeBoletos().Count() != 1 || &boleto.ListadeBoletos()[0] != &doHost ||
        doHost.NumeroDocumento() != u"HOST" || &boleto.Banco().BancoClass() != layout ||
        boleto.Banco().TipoCobranca() != tipo)
      __builtin_trap();  // a failed read changed what the host had
  }
  Exercita(boleto);
  ultimo = std::move(componente);
  return 0;
}
