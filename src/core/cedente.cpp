#include "core/cedente.h"

#include "core/boleto.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

namespace {
// Agency and account numbers are zero-filled to the bank's size; anything else stays as typed.
// A number with more significant digits than the bank's size is refused: keeping its leftmost
// digits would silently send the money to another account.
// The size is checked on the digits themselves, not on a 32-bit number: a number too large for
// one has more digits than any bank's agency or account, and must be refused too.
std::u16string ZeroFillNumerico(const std::u16string& value, int tamanho, std::u16string_view campo) {
  const std::u16string aparado = Trim(value);
  std::u16string_view digitos = aparado;
  if (!digitos.empty() && digitos.front() == u'+') digitos.remove_prefix(1);
  if (!StrIsNumber(digitos)) {
    // A negative number within 32 bits is zero-filled as it always was; anything else stays as typed.
    int64_t n;
    if (!TryStrToInt64(aparado, n) || n >= 0 || n < INT32_MIN) return value;
    return IntToStrZero(n, tamanho);
  }
  while (!digitos.empty() && digitos.front() == u'0') digitos.remove_prefix(1);
  if (digitos.empty()) return value;
  if (static_cast<int>(digitos.size()) > tamanho)
    throw Exception(Format(u"%s \"%s\" tem mais dígitos do que os %d aceitos pelo banco", {campo, value, tamanho}));
  return PadLeft(digitos, tamanho, u'0');
}
}  // namespace

void TZuvoCedente::SetAgencia(const std::u16string& value) {
  Mudou();
  if (value == fAgencia) return;
  fAgencia = ZeroFillNumerico(value, fZuvoBoleto->Banco().TamanhoAgencia(), u"Agência (pAgencia)");
}

void TZuvoCedente::SetConta(const std::u16string& value) {
  Mudou();
  if (value == fConta) return;
  fConta = ZeroFillNumerico(value, fZuvoBoleto->Banco().TamanhoConta(), u"Conta (pConta)");
}

void TZuvoCedente::SetTipoInscricao(const TZuvoPessoa& value) {
  Mudou();
  if (value != fTipoInscricao) fTipoInscricao = value;
}

void TZuvoCedente::SetCNPJCPF(const std::u16string& value) {
  Mudou();
  if (value == fCNPJCPF) return;
  const bool cpf = fTipoInscricao == TZuvoPessoa::pFisica;
  // An alphanumeric CNPJ is validated whole: its digits alone are another number.
  std::u16string documento = cpf ? std::u16string() : CNPJAlfanumerico(value);
  if (documento.empty()) {
    // Only the mask may go: a letter or a digit beyond the document's own would be dropped or cut
    // into another, valid, company's or person's number, so the validator sees the text whole.
    documento = Trim(value);
    if (documento.find_first_not_of(u"./-") == std::u16string::npos) {
      fCNPJCPF.clear();
      return;
    }
    // Zeros in front of the document's own digits fill a wider field (a CPF in a return file's 14
    // columns): they go.
    const std::u16string digitos = SemMascara(documento);
    const size_t tam = cpf ? 11 : 14;
    if (documento.find_first_not_of(u"0123456789./- ") == std::u16string::npos && digitos.size() > tam &&
        digitos.find_first_not_of(u'0') >= digitos.size() - tam)
      documento = digitos.substr(digitos.size() - tam);
  }

  TZuvoValidador validador;
  validador.SetTipoDocto(cpf ? docCPF : docCNPJ);
  validador.SetIgnorarChar(u"./-");
  validador.SetDocumento(documento);
  // The validator's words, with the argument they are about and, where the document is the other
  // kind's, the kind that decides which.
  if (!validador.Validar()) {
    const size_t tam = DocumentoLimpo(documento).size();
    const bool outroTipo = cpf ? tam == 14 : tam == 11;
    throw Exception(Format(u"CNPJ/CPF do cedente (pCNPJCPF) \"%s\": %s%s",
                           {value, validador.MsgErro(),
                            std::u16string(!outroTipo ? u""
                                           : cpf      ? u" (o tipo de inscrição, pTipoInscricao, é pFisica: um CPF)"
                                                      : u" (o tipo de inscrição, pTipoInscricao, é pJuridica: um CNPJ)")}));
  }
  fCNPJCPF = cpf ? FormatarCPF(documento) : FormatarCNPJ(documento);
}

}  // namespace tavro
