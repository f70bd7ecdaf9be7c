/*
 * Ties one bank, one beneficiary and a title list together, and hands bank-specific decisions to
 * the layout object the bank currently holds. The print driver and the mail sender are linked, not
 * owned, so each setter keeps both ends of its link in step and the destructor undoes both links.
 * A serial number lets callers skip checks already passed under unchanged settings, and a bank
 * number read from a file is mapped to its layout kind.
 */
#include "core/boleto.h"

#include "core/boletofc.h"
#include "core/zuvomail.h"
#include "util/text.h"

namespace tavro {

TZuvoBoleto::TZuvoBoleto()
    : fBanco(std::make_unique<TZuvoBanco>(this)), fCedente(std::make_unique<TZuvoCedente>(this)) {}

TZuvoBoleto::~TZuvoBoleto() {
  // Both links are cut while the members still exist; otherwise the driver and the sender would
  // keep a pointer to a destroyed component.
  SetZuvoBoletoFC(nullptr);
  SetMAIL(nullptr);
  // Titles first: they refer to the bank and the beneficiary.
  fListadeBoletos.Clear();
}

void TZuvoBoleto::SetZuvoBoletoFC(TZuvoBoletoFCClass* driver) {
  if (driver == fZuvoBoletoFC) return;
  TZuvoBoletoFCClass* antigo = fZuvoBoletoFC;
  // Stored before either driver is called, so a call back into this setter with the same driver
  // ends at the equality test instead of recursing.
  fZuvoBoletoFC = driver;
  if (antigo && antigo->ZuvoBoleto()) antigo->SetZuvoBoleto(nullptr);
  if (driver) driver->SetZuvoBoleto(this);
}

void TZuvoBoleto::SetMAIL(TZuvoMail* AMail) {
  if (AMail == fMAIL) return;
  // Withdraws from the old sender before registering with the new one, so only the linked sender
  // holds a notice for this component.
  if (fMAIL) fMAIL->NaoAvisarDestruicao(this);
  fMAIL = AMail;
  if (fMAIL) fMAIL->AvisarDestruicao(this);
}

TZuvoTitulo& TZuvoBoleto::CriarTituloNaLista() {
  return fListadeBoletos.Criar();
}

uint64_t TZuvoBoleto::SerialConferencia() {
  const auto mesmas = [this] {
    // Serial 0 means no number was given yet, which forces the first call to take one. Only the
    // last combination is kept: going from c400 to another family and back yields two new numbers,
    // not the earlier one.
    return fConferencia.serial != 0 && fBanco->BancoClass().Serial() == fConferencia.layout &&
           fCedente->Serial() == fConferencia.cedente && LayoutRemessa() == fConferencia.familia;
  };
  // The settings read again once the new number is taken, so that the answer asked for nearly every
  // time, the number kept, keeps nothing across a call; apart, so that the number kept is answered
  // without saving a register first.
  const auto novo = [](TZuvoBoleto& boleto) __attribute__((noinline)) {
    const uint64_t serial = NovoSerial();
    // Filled by position, so this order must match the fields of fConferencia; swapping the two
    // uint64_t serials would still compile.
    boleto.fConferencia = {boleto.fBanco->BancoClass().Serial(), boleto.fCedente->Serial(), boleto.LayoutRemessa(),
                           serial};
    return serial;
  };
  return mesmas() ? fConferencia.serial : novo(*this);
}

void TZuvoBoleto::EhObrigatorioAgencia() { fBanco->BancoClass().EhObrigatorioAgencia(); }
void TZuvoBoleto::EhObrigatorioAgenciaDV() { fBanco->BancoClass().EhObrigatorioAgenciaDV(); }
void TZuvoBoleto::EhObrigatorioConta() { fBanco->BancoClass().EhObrigatorioConta(); }
void TZuvoBoleto::EhObrigatorioContaDV() { fBanco->BancoClass().EhObrigatorioContaDV(); }
void TZuvoBoleto::EhObrigatorioNomeBeneficiario() { fBanco->BancoClass().EhObrigatorioNomeBeneficiario(); }

void TZuvoBoleto::ChecarDadosObrigatorios() {
  // The order decides which missing datum is reported, since the first check that raises ends the
  // sequence.
  EhObrigatorioNomeBeneficiario();
  EhObrigatorioConta();
  EhObrigatorioContaDV();
  EhObrigatorioAgencia();
  EhObrigatorioAgenciaDV();
}

TZuvoTipoCobranca TZuvoBoleto::GetTipoCobranca(int NumeroBanco, const std::u16string& Carteira) {
  using enum TZuvoTipoCobranca;
  // Two numbers are shared by two layouts each; the wallet tells them apart.
  auto carteira = [&Carteira]() {
    int64_t n;
    if (!TryStrToInt64(Carteira, n))
      throw Exception(Format(u"'%s' is not a valid integer value", {Carteira}));
    return n;
  };
  switch (NumeroBanco) {
    case 1: return cobBancoDoBrasil;
    case 3: return cobBancoDaAmazonia;
    case 4: return cobBancoDoNordeste;
    case 8: case 33: case 353: return cobSantander;
    case 21: return cobBanestes;
    case 25: return cobBancoAlfa;
    case 41: return cobBanrisul;
    case 47: return cobBanese;
    case 70: return cobBRB;
    case 77: return cobBancoInter;
    case 84: return cobUniprimeNortePR;
    case 85: return cobBancoCECRED;
    case 91: return cobUnicredRS;
    case 97: return cobCrediSIS;
    case 99: return cobUniprime;
    case 104: return cobCaixaEconomica;
    case 133: return cobBancoCresol;
    case 136: return cobUnicredES;
    case 174: return cobBancoPefisa;
    case 208: return cobBTGPactual;
    case 212: return cobBancoOriginal;
    case 218: return cobBS2;
    case 224: return cobBancoFibra;
    case 237: return cobBradesco;
    case 246: return cobBancoABCBrasil;
    case 274: return cobMoneyPlus;
    case 336: return cobBancoC6;
    case 341: return cobItau;
    case 389: return cobBancoMercantil;
    case 399: return cobHSBC;
    case 422: return cobBancoSafra;
    case 604: return cobBancoIndustrialBrasil;
    case 633: return cobBancoRendimento;
    // The wallet is parsed only for 637 and 643, so a non-numeric one raises just there. With 637,
    // wallet 109 gives cobBancoSofisaItau and 110 gives cobBancoSofisaSantander.
    case 637: return carteira() == 109 ? cobBancoSofisaItau : cobBancoSofisaSantander;
    case 643: return carteira() == 9 ? cobBancoPineBradesco : cobBancoPine;
    case 655: return cobBancoVotorantim;
    case 707: return cobDaycoval;
    case 745: return cobCitiBank;
    case 748: return cobSicred;
    case 756: return cobBancoob;
    default:
      throw Exception(ZuvoStr(u"Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: " +
                              IntToStr(NumeroBanco)));
  }
}

}  // namespace tavro
