/*
 * Reuses the Banco do Brasil class under Pense Bank's own name and field widths, replacing one
 * printed field.
 */
#include "banks/BancoPenseBank.h"

#include "core/cedente.h"
#include "core/registro.h"
#include "util/text.h"

namespace tavro {

TZuvoBancoPenseBank::TZuvoBancoPenseBank(TZuvoBanco* AOwner) : TZuvoBancoBrasil(AOwner) {
  // Set after the base constructor has run, so these values replace any it assigned.
  fpNumero = 1;
  fpDigito = 9;
  fpNome = u"Pense Bank";
  // The real maximum depends on the agreement and the wallet.
  fpTamanhoMaximoNossoNum = 0;
  fpTamanhoConta = 12;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpCodigosMoraAceitos = u"123";
}

std::u16string TZuvoBancoPenseBank::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  // The agency is joined as stored; only the account passes through NumeroImpresso.
  return c.Agencia() + u"/" + NumeroImpresso(c.Conta(), u"Conta");
}

}  // namespace tavro
