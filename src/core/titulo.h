#pragma once
// A title (one boleto) with its payer, guarantor, occurrence, settlement data and invoices.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/property.h"
#include "util/stringlist.h"
#include "util/types.h"

namespace tavro {

class TZuvoBoleto;
class TZuvoTitulo;

// What payer and guarantor both hold: person kind, document, address and contact. The address
// and the contact are groups of their own: a title without a guarantor, or a payer without
// e-mail or phone, pays a pointer for each.
struct TZuvoEnderecoDados {
  std::u16string CNPJCPF, Logradouro, Numero, Bairro, Cidade, UF, CEP;
};
struct TZuvoContatoDados {
  std::u16string Complemento, Email, Fone;
};

class TZuvoPessoaEndereco {
  ZUVO_PROPERTY(TZuvoPessoa, Pessoa, TZuvoPessoa::pFisica)
  ZUVO_PROPERTY_IN(fEndereco, std::u16string, CNPJCPF)
  ZUVO_PROPERTY_IN(fEndereco, std::u16string, Logradouro)
  ZUVO_PROPERTY_IN(fEndereco, std::u16string, Numero)
  ZUVO_PROPERTY_IN(fContato, std::u16string, Complemento)
  ZUVO_PROPERTY_IN(fEndereco, std::u16string, Bairro)
  ZUVO_PROPERTY_IN(fEndereco, std::u16string, Cidade)
  ZUVO_PROPERTY_IN(fEndereco, std::u16string, UF)
  ZUVO_PROPERTY_IN(fEndereco, std::u16string, CEP)
  ZUVO_PROPERTY_IN(fContato, std::u16string, Email)
  ZUVO_PROPERTY_IN(fContato, std::u16string, Fone)
 public:
  // The layouts know the person kind under both names.
  TZuvoPessoa TipoPessoa() const { return Pessoa(); }

 private:
  TZuvoGrupo<TZuvoEnderecoDados> fEndereco;
  TZuvoGrupo<TZuvoContatoDados> fContato;
};

struct TZuvoAvalistaDados {
  std::u16string NomeAvalista, InscricaoNr;
};

class TZuvoSacadoAvalista : public TZuvoPessoaEndereco {
  ZUVO_PROPERTY_IN(fDados, std::u16string, NomeAvalista)
  ZUVO_PROPERTY_IN(fDados, std::u16string, InscricaoNr)
 private:
  TZuvoGrupo<TZuvoAvalistaDados> fDados;
};

// The payer's document is stored as given: neither validated nor formatted.
class TZuvoSacado : public TZuvoPessoaEndereco {
  ZUVO_PROPERTY(std::u16string, NomeSacado, {})
  ZUVO_PROPERTY_IN(fMensagem, std::u16string, Mensagem)
 public:
  TZuvoSacadoAvalista& SacadoAvalista() { return fSacadoAvalista; }
  const TZuvoSacadoAvalista& SacadoAvalista() const { return fSacadoAvalista; }
  const std::u16string& Avalista() const { return fSacadoAvalista.NomeAvalista(); }
  void SetAvalista(const std::u16string& value) {
    if (value != fSacadoAvalista.NomeAvalista()) fSacadoAvalista.SetNomeAvalista(value);
  }

 private:
  struct MensagemDados {
    std::u16string Mensagem;
  };
  TZuvoGrupo<MensagemDados> fMensagem;
  TZuvoSacadoAvalista fSacadoAvalista;
};

// Remittance instruction or return occurrence. Code and description are not stored: they are
// asked of the bank layout current at reading time, so they follow a later change of bank.
//
// A return code that the bank's kind-to-code table does not answer back (unknown, or one of the
// codes of one kind) is the exception: the reader keeps it as the file carried it (SetTipoRetorno),
// and code and description answer it, so the host is never told of another event in its place.
// Whether an occurrence of kind `tipo` is a settlement: the bank received the title's payment (in
// whole or in part, on line, at the notary's, after a write-off, credited through Sispag...), and
// the return carries what the payer paid and the credit date. The one list of them: each bank's
// code table reads its settlement codes as one of these kinds and no other code as one, so that the
// kind a reader gives, the reference's "paid" and a host's reconciliation say the same.
bool TipoOcorrenciaLiquidacao(TZuvoTipoOcorrencia tipo);

class TZuvoOcorrencia {
 public:
  explicit TZuvoOcorrencia(TZuvoTitulo* owner) : fZuvoTitulo(owner) {}
  ZUVO_PROPERTY(TZuvoComplementoOcorrenciaOutrosDados, ComplementoOutrosDados,
                TZuvoComplementoOcorrenciaOutrosDados::TCompDesconto)
 public:
  TZuvoTitulo* ZuvoTitulo() const { return fZuvoTitulo; }
  TZuvoTipoOcorrencia Tipo() const { return fTipo; }
  void SetTipo(TZuvoTipoOcorrencia value) {
    fTipo = value;
    fCodigoRetorno.Limpar();
  }
  // The kind a reader found for the code `codigo` of a return file; the code is kept when the kind
  // is toRetornoOutrasOcorrencias or the bank's code for the kind is another.
  void SetTipoRetorno(TZuvoTipoOcorrencia tipo, std::u16string_view codigo);
  // The code kept by SetTipoRetorno; empty otherwise.
  const std::u16string& CodigoRetorno() const { return fCodigoRetorno.Ler(); }
  std::u16string Descricao() const;
  std::u16string CodigoBanco() const;
  bool Liquidacao() const { return TipoOcorrenciaLiquidacao(fTipo); }

 private:
  TZuvoTitulo* fZuvoTitulo;
  TZuvoTipoOcorrencia fTipo = TZuvoTipoOcorrencia::toRemessaRegistrar;
  // Nearly every code is known: the unknown one gets its own allocation.
  TZuvoGrupo<std::u16string> fCodigoRetorno;
};

struct TZuvoLiquidacaoDados {
  int Banco = 0;
  std::u16string Agencia, Origem, FormaPagto;
};

class TZuvoTituloLiquidacao {
  ZUVO_PROPERTY_IN(fDados, int, Banco)
  ZUVO_PROPERTY_IN(fDados, std::u16string, Agencia)
  ZUVO_PROPERTY_IN(fDados, std::u16string, Origem)
  ZUVO_PROPERTY_IN(fDados, std::u16string, FormaPagto)
 private:
  TZuvoGrupo<TZuvoLiquidacaoDados> fDados;
};

class TZuvoDadosNFe {
  ZUVO_PROPERTY(std::u16string, ChaveNFe, {})
  ZUVO_PROPERTY(TDateTime, EmissaoNFe, 0)
  ZUVO_PROPERTY(std::u16string, NumNFe, {})
  ZUVO_PROPERTY(Currency, ValorNFe, {})
};

// Owning list of items with the checked indexed access of the system's object lists.
template <class T>
class TZuvoObjectList {
 public:
  int Count() const { return static_cast<int>(fItems.size()); }
  int Add(std::unique_ptr<T> item) {
    fItems.push_back(std::move(item));
    return Count() - 1;
  }
  T& GetObject(int index) const { return *fItems[CheckIndex(index)]; }
  void SetObject(int index, std::unique_ptr<T> item) { fItems[CheckIndex(index)] = std::move(item); }
  T& operator[](int index) const { return GetObject(index); }
  int IndexOf(const T* item) const {
    for (size_t i = 0; i < fItems.size(); ++i)
      if (fItems[i].get() == item) return static_cast<int>(i);
    return -1;
  }
  void Delete(int index) { fItems.erase(fItems.begin() + CheckIndex(index)); }
  void Clear() { fItems.clear(); }
  auto begin() const { return fItems.begin(); }
  auto end() const { return fItems.end(); }

 private:
  size_t CheckIndex(int index) const;
  std::vector<std::unique_ptr<T>> fItems;
};

[[noreturn]] void RaiseListIndexError(int index);

template <class T>
size_t TZuvoObjectList<T>::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return static_cast<size_t>(index);
}

using TZuvoListadeNFes = TZuvoObjectList<TZuvoDadosNFe>;

// PIX data of a hybrid boleto: the BR Code payload painted as QR code, the URL of the dynamic
// charge and the bank's transaction id.
struct TZuvoPIXDados {
  std::u16string emv, url, txId;
};

class TZuvoBoletoPIXQRCode {
  ZUVO_PROPERTY_IN(fDados, std::u16string, emv)
  ZUVO_PROPERTY_IN(fDados, std::u16string, url)
  ZUVO_PROPERTY_IN(fDados, std::u16string, txId)
 public:
  // Builds the dynamic BR Code of the charge at AURL for the title's beneficiary. The three texts
  // change together, and only when the payload was built; a failure leaves them as they were.
  void PIXQRCodeDinamico(const std::u16string& AURL, const std::u16string& ATXID, TZuvoTitulo& ATitulo);

 private:
  TZuvoGrupo<TZuvoPIXDados> fDados;
};

// Web-service return data; on the exported road it stays empty.
struct TZuvoBoletoRetornoWS {
  TZuvoBoletoPIXQRCode DadosRet;
};

// Interest, discounts, fine and rebate: amounts and dates.
struct TZuvoEncargosDados {
  Currency ValorDescontoAntDia;
  TDateTime DataAbatimento = 0;
  TDateTime DataDesconto = 0;
  TDateTime DataDesconto2 = 0;
  TDateTime DataDesconto3 = 0;
  TDateTime DataMoraJuros = 0;
  TDateTime DataMulta = 0;
  TDateTime DataBaixa = 0;
  TDateTime DataLimitePagto = 0;
  Currency ValorAbatimento;
  Currency ValorDesconto;
  Currency ValorDesconto2;
  Currency ValorDesconto3;
  Currency ValorMoraJuros;
};

// What a return file reports of a title.
struct TZuvoRetornoDados {
  TDateTime DataOcorrencia = 0;
  TDateTime DataCredito = 0;
  Currency ValorDespesaCobranca;
  Currency ValorIOF;
  Currency ValorOutrasDespesas;
  Currency ValorOutrosCreditos;
  Currency ValorRecebido;
  std::u16string CodigoLiquidacao;
  std::u16string CodigoLiquidacaoDescricao;
  Currency ValorPago;
};

// The free instruction lines.
struct TZuvoInstrucaoDados {
  std::u16string Instrucao1;
  std::u16string Instrucao2;
  std::u16string Instrucao3;
};

// What few titles use: bank-specific codes, partial payment, texts of the web services.
struct TZuvoExtrasDados {
  std::u16string NossoNumeroCorrespondente;
  std::u16string UsoBanco;
  std::u16string EspecieMod;
  std::u16string ArquivoLogoEmp;
  std::u16string Competencia;
  std::u16string Referencia;
  std::u16string Versao;
  std::u16string TextoLivre;
  std::u16string CodigoMora;
  std::u16string LinhaDigitada;
  std::u16string CodigoGeracao = u"2";
  int QtdePagamentoParcial = 0;
  int QtdeParcelas = 0;
  Currency ValorMinPagamento;
  Currency ValorMaxPagamento;
  Currency PercentualMinPagamento;
  Currency PercentualMaxPagamento;
  std::u16string OrgaoNegativador;
};

class TZuvoTitulo {
 public:
  // Titles are created only through TZuvoBoleto::CriarTituloNaLista.
  explicit TZuvoTitulo(TZuvoBoleto* boleto);
  TZuvoTitulo(const TZuvoTitulo&) = delete;
  TZuvoTitulo& operator=(const TZuvoTitulo&) = delete;

  // Held in the title itself (wide members first, so that the narrow ones pack together).
  ZUVO_PROPERTY(std::u16string, LocalPagamento, {})
  ZUVO_PROPERTY(double, PercentualMulta, 0)
  ZUVO_PROPERTY(std::u16string, SeuNumero, {})
  ZUVO_PROPERTY_CHECKED(TDateTime, Vencimento, 0)
  ZUVO_PROPERTY(TDateTime, DataDocumento, 0)
  ZUVO_PROPERTY(std::u16string, NumeroDocumento, {})
  ZUVO_PROPERTY(std::u16string, EspecieDoc, u"DM")
  ZUVO_PROPERTY(TDateTime, DataProcessamento, 0)
  ZUVO_PROPERTY_CHECKED(std::u16string, NossoNumero, {})
  ZUVO_PROPERTY_CHECKED(std::u16string, Carteira, {})
  // The wallet as it was given ("2"), where Carteira holds a number zero-filled to the bank's
  // wallet size ("002"): a message about the wallet quotes what the host typed.
  const std::u16string& CarteiraDigitada() const { return fCarteiraDigitada; }

 private:
  std::u16string fCarteiraDigitada;

 public:
  ZUVO_PROPERTY_CHECKED(Currency, ValorDocumento, {})
  ZUVO_PROPERTY_CHECKED(TDateTime, DataProtesto, 0)
  ZUVO_PROPERTY_CHECKED(TDateTime, DataNegativacao, 0)
  ZUVO_PROPERTY_CHECKED(int, Parcela, 0)
  ZUVO_PROPERTY_CHECKED(int, TotalParcelas, 0)
  ZUVO_PROPERTY_CHECKED(int, DiasDeProtesto, 0)
  ZUVO_PROPERTY_CHECKED(int, DiasDeNegativacao, 0)
  ZUVO_PROPERTY(TZuvoTipoDesconto, TipoDesconto, TZuvoTipoDesconto::tdNaoConcederDesconto)
  ZUVO_PROPERTY(TZuvoTipoDesconto, TipoDesconto2, TZuvoTipoDesconto::tdNaoConcederDesconto)
  ZUVO_PROPERTY(TZuvoTipoDesconto, TipoDesconto3, TZuvoTipoDesconto::tdNaoConcederDesconto)
  ZUVO_PROPERTY(bool, MultaValorFixo, false)
  ZUVO_PROPERTY_CHECKED(TZuvoTipoDiasIntrucao, TipoDiasProtesto, TZuvoTipoDiasIntrucao::diCorridos)
  ZUVO_PROPERTY_CHECKED(TZuvoTipoDiasIntrucao, TipoDiasNegativacao, TZuvoTipoDiasIntrucao::diCorridos)
  ZUVO_PROPERTY(TZuvoTipoImpressao, TipoImpressao, TZuvoTipoImpressao::tipNormal)
  ZUVO_PROPERTY(TZuvoAceiteTitulo, Aceite, TZuvoAceiteTitulo::atNao)
  ZUVO_PROPERTY(bool, Verso, false)
  ZUVO_PROPERTY(TZuvoCarteiraEnvio, CarteiraEnvio, TZuvoCarteiraEnvio::tceCedente)
  ZUVO_PROPERTY(TZuvoCodigoNegativacao, CodigoNegativacao, TZuvoCodigoNegativacao::cnNenhum)
  ZUVO_PROPERTY(TZuvoCodigoDesconto, CodigoDesconto, TZuvoCodigoDesconto::cdSemDesconto)
  ZUVO_PROPERTY(TZuvoCodigoJuros, CodigoMoraJuros, TZuvoCodigoJuros::cjValorDia)
  ZUVO_PROPERTY(TZuvoCodigoMulta, CodigoMulta, TZuvoCodigoMulta::cmValorFixo)
  ZUVO_PROPERTY(TZuvoCaracTitulo, CaracTitulo, TZuvoCaracTitulo::tcSimples)
  ZUVO_PROPERTY(TTipo_Pagamento, TipoPagamento, TTipo_Pagamento::tpAceita_Qualquer_Valor)

  // Interest, discounts, fine and rebate.
  ZUVO_PROPERTY_IN(fEncargos, Currency, ValorDescontoAntDia)
  ZUVO_PROPERTY_IN(fEncargos, TDateTime, DataAbatimento)
  ZUVO_PROPERTY_IN(fEncargos, TDateTime, DataDesconto)
  ZUVO_PROPERTY_IN(fEncargos, TDateTime, DataDesconto2)
  ZUVO_PROPERTY_IN(fEncargos, TDateTime, DataDesconto3)
  ZUVO_PROPERTY_IN(fEncargos, TDateTime, DataMoraJuros)
  ZUVO_PROPERTY_IN(fEncargos, TDateTime, DataMulta)
  ZUVO_PROPERTY_IN(fEncargos, TDateTime, DataBaixa)
  ZUVO_PROPERTY_IN(fEncargos, TDateTime, DataLimitePagto)
  ZUVO_PROPERTY_IN(fEncargos, Currency, ValorAbatimento)
  ZUVO_PROPERTY_IN(fEncargos, Currency, ValorDesconto)
  ZUVO_PROPERTY_IN(fEncargos, Currency, ValorDesconto2)
  ZUVO_PROPERTY_IN(fEncargos, Currency, ValorDesconto3)
  ZUVO_PROPERTY_IN(fEncargos, Currency, ValorMoraJuros)

  // Instruction lines.
  ZUVO_PROPERTY_IN(fInstrucao, std::u16string, Instrucao1)
  ZUVO_PROPERTY_IN(fInstrucao, std::u16string, Instrucao2)
  ZUVO_PROPERTY_IN(fInstrucao, std::u16string, Instrucao3)

  // What a return file reports.
  ZUVO_PROPERTY_IN(fRetorno, TDateTime, DataOcorrencia)
  ZUVO_PROPERTY_IN(fRetorno, TDateTime, DataCredito)
  ZUVO_PROPERTY_IN(fRetorno, Currency, ValorDespesaCobranca)
  ZUVO_PROPERTY_IN(fRetorno, Currency, ValorIOF)
  ZUVO_PROPERTY_IN(fRetorno, Currency, ValorOutrasDespesas)
  ZUVO_PROPERTY_IN(fRetorno, Currency, ValorOutrosCreditos)
  ZUVO_PROPERTY_IN(fRetorno, Currency, ValorRecebido)
  ZUVO_PROPERTY_IN(fRetorno, std::u16string, CodigoLiquidacao)
  ZUVO_PROPERTY_IN(fRetorno, std::u16string, CodigoLiquidacaoDescricao)
  ZUVO_PROPERTY_IN(fRetorno, Currency, ValorPago)

  // Seldom used.
  ZUVO_PROPERTY_IN(fExtras, std::u16string, NossoNumeroCorrespondente)
  ZUVO_PROPERTY_IN(fExtras, std::u16string, UsoBanco)
  ZUVO_PROPERTY_IN(fExtras, std::u16string, EspecieMod)
  ZUVO_PROPERTY_IN(fExtras, std::u16string, ArquivoLogoEmp)
  ZUVO_PROPERTY_IN(fExtras, std::u16string, Competencia)
  ZUVO_PROPERTY_IN(fExtras, std::u16string, Referencia)
  ZUVO_PROPERTY_IN(fExtras, std::u16string, Versao)
  ZUVO_PROPERTY_IN(fExtras, std::u16string, TextoLivre)
  ZUVO_PROPERTY_IN_CHECKED(fExtras, std::u16string, CodigoMora)
  ZUVO_PROPERTY_IN(fExtras, std::u16string, LinhaDigitada)
  ZUVO_PROPERTY_IN_CHECKED(fExtras, std::u16string, CodigoGeracao)
  ZUVO_PROPERTY_IN(fExtras, int, QtdePagamentoParcial)
  ZUVO_PROPERTY_IN(fExtras, int, QtdeParcelas)
  ZUVO_PROPERTY_IN(fExtras, Currency, ValorMinPagamento)
  ZUVO_PROPERTY_IN(fExtras, Currency, ValorMaxPagamento)
  ZUVO_PROPERTY_IN(fExtras, Currency, PercentualMinPagamento)
  ZUVO_PROPERTY_IN(fExtras, Currency, PercentualMaxPagamento)
  ZUVO_PROPERTY_IN(fExtras, std::u16string, OrgaoNegativador)

 public:
  TZuvoBoleto* ZuvoBoleto() const { return fZuvoBoleto; }
  TZuvoOcorrencia& OcorrenciaOriginal() { return fOcorrenciaOriginal; }
  const TZuvoOcorrencia& OcorrenciaOriginal() const { return fOcorrenciaOriginal; }
  TZuvoSacado& Sacado() { return fSacado; }
  const TZuvoSacado& Sacado() const { return fSacado; }
  TZuvoTituloLiquidacao& Liquidacao() { return fLiquidacao; }
  TStringList& Mensagem() { return fMensagem; }
  // The seldom-used lists exist once asked for through a title that can change.
  TStringList& Informativo() { return fListas.Escrever().Informativo; }
  TStringList& Instrucoes() { return fListas.Escrever().Instrucoes; }
  TStringList& Detalhamento() { return fListas.Escrever().Detalhamento; }
  TStringList& MotivoRejeicaoComando() { return fListas.Escrever().MotivoRejeicaoComando; }
  TStringList& DescricaoMotivoRejeicaoComando() { return fListas.Escrever().DescricaoMotivoRejeicaoComando; }
  const TStringList& Mensagem() const { return fMensagem; }
  const TStringList& Informativo() const { return fListas.Ler().Informativo; }
  const TStringList& Instrucoes() const { return fListas.Ler().Instrucoes; }
  const TStringList& Detalhamento() const { return fListas.Ler().Detalhamento; }
  const TStringList& MotivoRejeicaoComando() const { return fListas.Ler().MotivoRejeicaoComando; }
  const TStringList& DescricaoMotivoRejeicaoComando() const { return fListas.Ler().DescricaoMotivoRejeicaoComando; }
  TZuvoListadeNFes& ListaDadosNFe() { return fListaDadosNFe; }
  TZuvoDadosNFe& CriarNFeNaLista();
  // Falls back to the web-service return data while no PIX payload is set.
  TZuvoBoletoPIXQRCode& QrCode();
  void SetQrCode(const TZuvoBoletoPIXQRCode& value) { fQrCode = value; }
  TZuvoBoletoRetornoWS& RetornoWeb() { return fRetornoWeb; }

  // This title alone, through its component's print driver.
  void Imprimir();
  void Imprimir(std::ostream& AStream);
  void GerarPDF();
  void GerarPDF(std::ostream& AStream);
  // This title's boleto by e-mail (the component's EnviarEmail with the driver's single-title
  // index on this title; the index is -1 again afterwards, also on failure).
  void EnviarEmail(const std::u16string& sPara, const std::u16string& sAssunto, const TStringList* sMensagem,
                   bool EnviaPDF, const TStringList* sCC = nullptr, const TStringList* Anexos = nullptr);

 private:
  void AtualizaDadosProtesto();
  void AtualizaDadosNegativacao();

  TZuvoBoleto* fZuvoBoleto;
  TZuvoOcorrencia fOcorrenciaOriginal{this};
  TZuvoSacado fSacado;
  TZuvoTituloLiquidacao fLiquidacao;
  struct Listas {
    TStringList Informativo, Instrucoes, Detalhamento, MotivoRejeicaoComando, DescricaoMotivoRejeicaoComando;
  };
  TStringList fMensagem;
  TZuvoGrupo<Listas> fListas;
  TZuvoGrupo<TZuvoEncargosDados> fEncargos;
  TZuvoGrupo<TZuvoRetornoDados> fRetorno;
  TZuvoGrupo<TZuvoInstrucaoDados> fInstrucao;
  TZuvoGrupo<TZuvoExtrasDados> fExtras;
  TZuvoListadeNFes fListaDadosNFe;
  TZuvoBoletoPIXQRCode fQrCode;
  TZuvoBoletoRetornoWS fRetornoWeb;
};

}  // namespace tavro
