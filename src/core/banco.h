#pragma once
// TZuvoBanco: the component's bank. It owns exactly one layout object, chosen by TipoCobranca,
// and answers everything about the bank by asking it.

#include <memory>
#include <string>

#include "core/bancoclass.h"
#include "core/enums.h"

namespace tavro {

class TZuvoBoleto;
class TZuvoTitulo;

class TZuvoBanco {
 public:
  explicit TZuvoBanco(TZuvoBoleto* AOwner);
  ~TZuvoBanco();
  TZuvoBanco(const TZuvoBanco&) = delete;
  TZuvoBanco& operator=(const TZuvoBanco&) = delete;

  TZuvoBoleto& ZuvoBoleto() const { return *fZuvoBoleto; }
  TZuvoBancoClass& BancoClass() const { return *fBancoClass; }

  // Number, digit and name always come from the layout object; the setters ignore their value.
  int Numero() const { return fBancoClass->Numero(); }
  void SetNumero(int) {}
  int Digito() const { return fBancoClass->Digito(); }
  void SetDigito(int) {}
  const std::u16string& Nome() const { return fBancoClass->Nome(); }
  void SetNome(const std::u16string&) {}
  int NumeroCorrespondente() const { return fBancoClass->NumeroCorrespondente(); }
  void SetNumeroCorrespondente(int) {}

  int TamanhoMaximoNossoNum() const { return fBancoClass->TamanhoMaximoNossoNum(); }
  void SetTamanhoMaximoNossoNum(int value) { fBancoClass->SetTamanhoMaximoNossoNum(value); }
  TZuvoTipoCobranca TipoCobranca() const { return fTipoCobranca; }
  void SetTipoCobranca(TZuvoTipoCobranca AValue);
  // The layout in place, handed over by TrocarTipoCobranca so that it can be put back whole,
  // with what the host set in it (guidance lines, maximum nosso número size).
  struct LayoutGuardado {
    TZuvoTipoCobranca tipo;
    std::unique_ptr<TZuvoBancoClass> layout;
    std::u16string localPagamento;
  };
  // As SetTipoCobranca, but the layout it replaces is answered instead of freed (empty when the
  // kind is the same and nothing changed).
  LayoutGuardado TrocarTipoCobranca(TZuvoTipoCobranca AValue);
  void RestaurarLayout(LayoutGuardado&& guardado);
  TStringList& OrientacoesBanco() const { return fBancoClass->OrientacoesBanco(); }
  void SetOrientacoesBanco(const TStringList& value);
  std::u16string LocalPagamento();
  void SetLocalPagamento(const std::u16string& value);
  int LayoutVersaoArquivo() const { return fBancoClass->LayoutVersaoArquivo(); }
  void SetLayoutVersaoArquivo(int value) { fBancoClass->SetLayoutVersaoArquivo(value); }
  int LayoutVersaoLote() const { return fBancoClass->LayoutVersaoLote(); }
  void SetLayoutVersaoLote(int value) { fBancoClass->SetLayoutVersaoLote(value); }
  int CasasDecimaisMoraJuros() const { return fBancoClass->CasasDecimaisMoraJuros(); }
  void SetCasasDecimaisMoraJuros(int value) { fBancoClass->SetCasasDecimaisMoraJuros(value); }
  const std::u16string& DensidadeGravacao() const { return fBancoClass->DensidadeGravacao(); }
  void SetDensidadeGravacao(const std::u16string& value) { fBancoClass->SetDensidadeGravacao(value); }
  const std::u16string& CIP() const { return fCIP; }
  void SetCIP(const std::u16string& value) { fCIP = value; }

  int TamanhoAgencia() const { return fBancoClass->TamanhoAgencia(); }
  int TamanhoCarteira() const { return fBancoClass->TamanhoCarteira(); }
  int TamanhoConta() const { return fBancoClass->TamanhoConta(); }
  int TamanhoNumeroDocumento() const { return fBancoClass->TamanhoNumeroDocumento(); }
  const std::u16string& CodigosMoraAceitos() const { return fBancoClass->CodigosMoraAceitos(); }
  const std::u16string& CodigosGeracaoAceitos() const { return fBancoClass->CodigosGeracaoAceitos(); }

  // Forwarded to the layout object.
  // The code and description of a kind are kept for the configuration they were read under.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia t) { return TipoOcorrenciaToDescricaoLembrada(t); }
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int c) { return fBancoClass->CodOcorrenciaToTipo(c); }
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia t) { return TipoOcorrenciaToCodLembrado(t); }
  // The same where they are kept, for the library's own readers, which use them at once: valid
  // until this thread's next question of the same kind.
  const std::u16string& TipoOcorrenciaToDescricaoLembrada(TZuvoTipoOcorrencia t);
  const std::u16string& TipoOcorrenciaToCodLembrado(TZuvoTipoOcorrencia t);
  // Both, for a reader that uses them together and has read the configuration serial (`serial`, as
  // TZuvoBoleto::SerialConferencia answers it) for all it does in one call: the thread's answers are
  // looked up once. The description is asked first, as when they are asked one by one.
  struct OcorrenciaLembrada {
    const std::u16string& descricao;
    const std::u16string& codigo;
  };
  OcorrenciaLembrada TipoOcorrenciaLembrada(TZuvoTipoOcorrencia t, uint64_t serial);
  std::u16string CompOcorrenciaOutrosDadosToDescricao(TZuvoComplementoOcorrenciaOutrosDados c) {
    return fBancoClass->CompOcorrenciaOutrosDadosToDescricao(c);
  }
  std::u16string CompOcorrenciaOutrosDadosToCodigo(TZuvoComplementoOcorrenciaOutrosDados c) {
    return fBancoClass->CompOcorrenciaOutrosDadosToCodigo(c);
  }
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia t, int m) {
    return fBancoClass->CodMotivoRejeicaoToDescricao(t, m);
  }
  TZuvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int c) { return fBancoClass->CodOcorrenciaToTipoRemessa(c); }
  std::u16string TipoOcorrenciaToCodRemessa(TZuvoTipoOcorrencia t) { return fBancoClass->TipoOcorrenciaToCodRemessa(t); }
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& t) { return fBancoClass->CalcularDigitoVerificador(t); }
  int CalcularTamMaximoNossoNumero(const std::u16string& carteira, const std::u16string& nossoNumero,
                                   const std::u16string& convenio = {}) {
    return fBancoClass->CalcularTamMaximoNossoNumero(carteira, nossoNumero, convenio);
  }
  std::u16string MontarCampoCarteira(TZuvoTitulo& t) { return fBancoClass->MontarCampoCarteira(t); }
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& t) { return fBancoClass->MontarCampoNossoNumero(t); }
  // Every barcode (title data, printing, a C++ host's own call) is built here, so a due date no
  // factor carries, a wallet the layout does not take and missing or lettered beneficiary data the
  // barcode carries are refused once for every layout and every road.
  std::u16string MontarCodigoBarras(TZuvoTitulo& t) { return MontarCodigoBarras(t, false); }
  // The same for a caller that has just checked the beneficiary's barcode data itself
  // (ChecarDadosCedenteCodigoBarras, or ChecarDadosCedenteImpressos, which takes it in), before
  // anything the barcode would refuse: they are not looked at again.
  std::u16string MontarCodigoBarrasCedenteConferido(TZuvoTitulo& t) { return MontarCodigoBarras(t, true); }
  // The same for a caller that read today (`hoje`, as Date() gives it) and the component's
  // configuration serial (`serial`, TZuvoBoleto::SerialConferencia) once for all it does in one call,
  // and checked the beneficiary's barcode data under that serial: the title counts as checked when
  // ChecarTitulo found it sound on that day and under that serial.
  std::u16string MontarCodigoBarrasNoDia(TZuvoTitulo& t, uint64_t serial, TDateTime hoje);
  void ValidarCarteira(TZuvoTitulo& t) { fBancoClass->ValidarCarteira(t); }
  std::u16string MontarLinhaDigitavel(const std::u16string& codigoBarras, TZuvoTitulo* t) {
    return fBancoClass->MontarLinhaDigitavel(codigoBarras, t);
  }
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& t) { return fBancoClass->MontarCampoCodigoCedente(t); }
  void GerarRegistroHeader400(int numeroRemessa, TStringList& remessa) {
    fBancoClass->GerarRegistroHeader400(numeroRemessa, remessa);
  }
  std::u16string GerarRegistroHeader240(int numeroRemessa) { return fBancoClass->GerarRegistroHeader240(numeroRemessa); }
  void GerarRegistroTransacao400(TZuvoTitulo& t, TStringList& remessa) {
    fBancoClass->GerarRegistroTransacao400(t, remessa);
  }
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& t) { return fBancoClass->GerarRegistroTransacao240(t); }
  void GerarRegistroTrailler400(TStringList& remessa) { fBancoClass->GerarRegistroTrailler400(remessa); }
  std::u16string GerarRegistroTrailler240(TStringList& remessa) { return fBancoClass->GerarRegistroTrailler240(remessa); }
  void LerRetorno400(const TLinhasRetorno& retorno) { fBancoClass->LerRetorno400(retorno); }
  void LerRetorno240(const TLinhasRetorno& retorno) { fBancoClass->LerRetorno240(retorno); }
  std::u16string CalcularNomeArquivoRemessa() { return fBancoClass->CalcularNomeArquivoRemessa(); }
  bool ValidarDadosRetorno(const std::u16string& agencia, const std::u16string& conta,
                           const std::u16string& cnpjcpf = {}, bool validaCodCedente = false) {
    return fBancoClass->ValidarDadosRetorno(agencia, conta, cnpjcpf, validaCodCedente);
  }
  std::u16string ConverterCodigoBarrasITF25ParaLinhaDigitavel(const std::u16string& codigoBarras);

 private:
  std::u16string MontarCodigoBarras(TZuvoTitulo& t, bool cedenteConferido);

  TZuvoBoleto* fZuvoBoleto;
  TZuvoTipoCobranca fTipoCobranca = TZuvoTipoCobranca::cobNenhum;
  std::unique_ptr<TZuvoBancoClass> fBancoClass;
  std::u16string fLocalPagamento;
  std::u16string fCIP;
};

// The layout object of a bank kind; kinds without a layout class of their own get the base class.
std::unique_ptr<TZuvoBancoClass> CriarBancoClass(TZuvoTipoCobranca tipo, TZuvoBanco* owner);

}  // namespace tavro
