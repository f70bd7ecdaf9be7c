#include "banks/BancoAthenaBradesco.h"

#include <utility>

#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "util/text.h"

namespace tavro {

namespace {

constexpr const char16_t* kBradesco = u"BRADESCO";

}  // namespace

TZuvoBancoAthenaBradesco::TZuvoBancoAthenaBradesco(TZuvoBanco* AOwner) : TZuvoBancoBradesco(AOwner) {
  fpNome = u"ATHENA BANCO (BRADESCO)";
}

std::u16string TZuvoBancoAthenaBradesco::GetLocalPagamento() {
  return Format(ZuvoStr(u"Pagar preferencialmente nas agencias do %s"), {std::u16string(kBradesco)});
}

std::u16string TZuvoBancoAthenaBradesco::GerarRegistroHeader240(int NumeroRemessa) {
  // The shared headers write the layout's name where Bradesco reads its own: the name is put back
  // for them, and restored however they end.
  struct NomeDoBanco {
    std::u16string& nome;
    std::u16string proprio;
    ~NomeDoBanco() { nome = std::move(proprio); }
  } volta{fpNome, std::exchange(fpNome, kBradesco)};
  return TZuvoBancoBradesco::GerarRegistroHeader240(NumeroRemessa);
}

void TZuvoBancoAthenaBradesco::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  ARemessa.Add(RegistroHeader400(NumeroRemessa, 0, u"ATHENABANCO"));
}

void TZuvoBancoAthenaBradesco::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  // No message record follows the detail: with a guarantor in the first line's field, the message
  // is printed only, as every line a record cannot carry.
  const std::u16string bradesco = GerarLinhaRegistroTransacao400(ZuvoTitulo, aRemessa);
  const TZuvoListadeNFes& notas = ZuvoTitulo.ListaDadosNFe();
  TRegistro r(444);
  // Athena identifies the beneficiary itself: the wallet, agency and account columns go as zeros.
  r.L(1, 20, std::u16string_view(bradesco).substr(0, 20))
      .Zeros(21, 37)
      .L(38, 400, std::u16string_view(bradesco).substr(37))
      .NDigitos(401, 444, notas.Count() > 0 ? notas[0].ChaveNFe() : u"", u"Chave da NF-e");
  aRemessa.Add(UpperCase(std::move(r).Texto()));
}

}  // namespace tavro
