#include "banks/BancoAthenaBradesco.h"

#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "util/text.h"

namespace tavro {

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
