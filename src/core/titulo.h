#pragma once
// A title (one boleto) with its payer, guarantor, occurrence, settlement data and invoices.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/property.h"
#include "core/textos_titulo.h"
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

 protected:
  bool Vazio() const { return !fEndereco.Existe() && !fContato.Existe(); }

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
 public:
  // Whether nothing was ever written into it (a title without a guarantor).
  bool Vazio() const { return Pessoa() == TZuvoPessoa::pFisica && !fDados.Existe() && TZuvoPessoaEndereco::Vazio(); }

 private:
  TZuvoGrupo<TZuvoAvalistaDados> fDados;
};

// The texts a title holds in its block of texts (see core/textos_titulo.h), in the block's order:
// those nearly every title has first, so that a title without the others keeps no room for them.
enum class TZuvoCampoTexto : uint8_t {
  NossoNumero,
  NumeroDocumento,
  Carteira,
  EspecieDoc,
  NomeSacado,
  CNPJCPF,
  Logradouro,
  Numero,
  Bairro,
  Cidade,
  UF,
  CEP,
  LocalPagamento,
  Instrucao1,
  Instrucao2,
  SeuNumero,
  Complemento,
  Email,
  Fone,
  // What a return file tells of the payment.
  CodigoLiquidacao,
  CodigoLiquidacaoDescricao,
  AgenciaLiquidacao,
  OrigemLiquidacao,
  FormaPagtoLiquidacao,
};
inline constexpr int kCamposTexto = static_cast<int>(TZuvoCampoTexto::FormaPagtoLiquidacao) + 1;

// A part of a title held in it (the payer, the payment): it reaches its title through its place in
// it and reads and writes the title's texts. `Parte` is the part's own class.
template <class Parte>
class TZuvoParteDoTitulo {
 public:
  TZuvoParteDoTitulo(const TZuvoParteDoTitulo&) = delete;
  TZuvoParteDoTitulo& operator=(const TZuvoParteDoTitulo&) = delete;

 protected:
  TZuvoParteDoTitulo() = default;
  TZuvoTitulo& Titulo();
  const TZuvoTitulo& Titulo() const;
  std::u16string Texto(TZuvoCampoTexto campo) const;
  void DefineTexto(TZuvoCampoTexto campo, std::u16string_view value);

 private:
  // Where the part lies in its title.
  static size_t Deslocamento();
};

// The payer of a title. Its data are the title's own (the title's block of texts and the title's
// fields): the payer is a part of the title, reached through TZuvoTitulo::Sacado(). The payer's
// document is stored as given: neither validated nor formatted.
class TZuvoSacado : public TZuvoParteDoTitulo<TZuvoSacado> {
 public:
  // The person kind follows the document (a CNPJ pJuridica, otherwise pFisica) until it is set: a
  // host that never sets it (the exports' empty pTipoPessoa, a C++ host that leaves it) has the
  // kind of its document written beside it, never pFisica beside a CNPJ. A kind set stays, and one
  // that contradicts the document is refused by the title's checks.
  TZuvoPessoa Pessoa() const;
  void SetPessoa(TZuvoPessoa value);
  // The layouts know the person kind under both names.
  TZuvoPessoa TipoPessoa() const { return Pessoa(); }
  std::u16string NomeSacado() const { return Texto(TZuvoCampoTexto::NomeSacado); }
  void SetNomeSacado(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::NomeSacado, value); }
  std::u16string CNPJCPF() const { return Texto(TZuvoCampoTexto::CNPJCPF); }
  void SetCNPJCPF(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::CNPJCPF, value); }
  std::u16string Logradouro() const { return Texto(TZuvoCampoTexto::Logradouro); }
  void SetLogradouro(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::Logradouro, value); }
  std::u16string Numero() const { return Texto(TZuvoCampoTexto::Numero); }
  void SetNumero(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::Numero, value); }
  std::u16string Complemento() const { return Texto(TZuvoCampoTexto::Complemento); }
  void SetComplemento(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::Complemento, value); }
  std::u16string Bairro() const { return Texto(TZuvoCampoTexto::Bairro); }
  void SetBairro(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::Bairro, value); }
  std::u16string Cidade() const { return Texto(TZuvoCampoTexto::Cidade); }
  void SetCidade(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::Cidade, value); }
  std::u16string UF() const { return Texto(TZuvoCampoTexto::UF); }
  void SetUF(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::UF, value); }
  std::u16string CEP() const { return Texto(TZuvoCampoTexto::CEP); }
  void SetCEP(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::CEP, value); }
  std::u16string Email() const { return Texto(TZuvoCampoTexto::Email); }
  void SetEmail(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::Email, value); }
  std::u16string Fone() const { return Texto(TZuvoCampoTexto::Fone); }
  void SetFone(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::Fone, value); }
  const std::u16string& Mensagem() const;
  void SetMensagem(std::u16string value);

  // The guarantor exists once asked for through a payer that can change.
  TZuvoSacadoAvalista& SacadoAvalista();
  const TZuvoSacadoAvalista& SacadoAvalista() const;
  const std::u16string& Avalista() const { return SacadoAvalista().NomeAvalista(); }
  void SetAvalista(const std::u16string& value) {
    if (value != SacadoAvalista().NomeAvalista()) SacadoAvalista().SetNomeAvalista(value);
  }

 private:
  friend class TZuvoTitulo;
  TZuvoSacado() = default;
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
  TZuvoOcorrencia(const TZuvoOcorrencia&) = delete;
  TZuvoOcorrencia& operator=(const TZuvoOcorrencia&) = delete;

  TZuvoComplementoOcorrenciaOutrosDados ComplementoOutrosDados() const { return fComplemento; }
  void SetComplementoOutrosDados(TZuvoComplementoOcorrenciaOutrosDados value) { fComplemento = value; }
  TZuvoTitulo* ZuvoTitulo() const;
  TZuvoTipoOcorrencia Tipo() const { return fTipo; }
  void SetTipo(TZuvoTipoOcorrencia value);
  // The kind a reader found for the code `codigo` of a return file; the code is kept when the kind
  // is toRetornoOutrasOcorrencias or the bank's code for the kind is another.
  void SetTipoRetorno(TZuvoTipoOcorrencia tipo, std::u16string_view codigo);
  // The same where the reader has the bank's code for the kind already, as CodigoDoTipo answers
  // it: the details of a file give a few kinds, each asked of the bank's tables once.
  void SetTipoRetorno(TZuvoTipoOcorrencia tipo, std::u16string_view codigo, std::u16string_view codigoDoTipo);
  // The bank's code for a kind as the component's layout gives it, blanks and all; empty where it
  // has none. Valid until this thread asks the bank's tables again.
  std::u16string_view CodigoDoTipo(TZuvoTipoOcorrencia tipo) const;
  // The code kept by SetTipoRetorno; empty otherwise.
  const std::u16string& CodigoRetorno() const;
  std::u16string Descricao() const;
  std::u16string CodigoBanco() const;
  // The same where they are kept, for the title data: valid until this thread asks the bank's
  // tables again or `feita` (where a description made for a kept code lies) changes.
  std::u16string_view DescricaoLida(std::u16string& feita) const;
  std::u16string_view CodigoBancoLido() const;
  // Both, as the title data answers them, valid as they are: the bank's tables asked once, under
  // the configuration serial `serial` the caller read for the whole call.
  struct Lidos {
    std::u16string_view descricao, codigo;
  };
  Lidos DescricaoECodigoLidos(std::u16string& feita, uint64_t serial) const;
  bool Liquidacao() const { return TipoOcorrenciaLiquidacao(fTipo); }

 private:
  // A part of its title, reached through TZuvoTitulo::OcorrenciaOriginal().
  friend class TZuvoTitulo;
  TZuvoOcorrencia() = default;
  TZuvoTipoOcorrencia fTipo = TZuvoTipoOcorrencia::toRemessaRegistrar;
  TZuvoComplementoOcorrenciaOutrosDados fComplemento = TZuvoComplementoOcorrenciaOutrosDados::TCompDesconto;
};

// Where and how a title was paid, as a return file tells it. Its data are the title's own (the
// bank in the title's return data, the texts in the title's block): a part of the title, reached
// through TZuvoTitulo::Liquidacao().
class TZuvoTituloLiquidacao : public TZuvoParteDoTitulo<TZuvoTituloLiquidacao> {
 public:
  int Banco() const;
  void SetBanco(int value);
  std::u16string Agencia() const { return Texto(TZuvoCampoTexto::AgenciaLiquidacao); }
  void SetAgencia(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::AgenciaLiquidacao, value); }
  std::u16string Origem() const { return Texto(TZuvoCampoTexto::OrigemLiquidacao); }
  void SetOrigem(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::OrigemLiquidacao, value); }
  std::u16string FormaPagto() const { return Texto(TZuvoCampoTexto::FormaPagtoLiquidacao); }
  void SetFormaPagto(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::FormaPagtoLiquidacao, value); }
  // Whether it holds anything: a bank or a text.
  bool Existe() const;

 private:
  friend class TZuvoTitulo;
  TZuvoTituloLiquidacao() = default;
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

// Interest, discounts, fine and rebate, protest and negative listing: amounts, dates and days.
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
  TDateTime DataProtesto = 0;
  TDateTime DataNegativacao = 0;
  Currency ValorAbatimento;
  Currency ValorDesconto;
  Currency ValorDesconto2;
  Currency ValorDesconto3;
  Currency ValorMoraJuros;
  double PercentualMulta = 0;
  int DiasDeProtesto = 0;
  int DiasDeNegativacao = 0;
  int Parcela = 0;
  int TotalParcelas = 0;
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
  Currency ValorPago;
  // The bank of the payment (TZuvoTituloLiquidacao).
  int BancoLiquidacao = 0;

  bool operator==(const TZuvoRetornoDados&) const = default;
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
  std::u16string Instrucao3;
  int QtdePagamentoParcial = 0;
  int QtdeParcelas = 0;
  Currency ValorMinPagamento;
  Currency ValorMaxPagamento;
  Currency PercentualMinPagamento;
  Currency PercentualMaxPagamento;
  std::u16string OrgaoNegativador;
  // The wallet as typed, where it is not the form the title holds (TZuvoTitulo::CarteiraDigitada).
  std::u16string CarteiraDigitada;
};

// A text of the title's block: read as a copy, written through the block.
#define ZUVO_TITULO_TEXTO(Name)                                                                   \
 public:                                                                                          \
  std::u16string Name() const { return Texto(TZuvoCampoTexto::Name).str(); }                      \
  void Set##Name(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::Name, value); }

// A value held in the title itself.
#define ZUVO_TITULO_VALOR(Type, Name)                                                             \
 public:                                                                                          \
  Type Name() const { return f##Name; }                                                           \
  void Set##Name(Type value) {                                                                    \
    Altera();                                                                                     \
    f##Name = value;                                                                              \
  }

// The same, with a setter declared by the class itself.
#define ZUVO_TITULO_VALOR_CHECKED(Type, Name)                                                     \
 public:                                                                                          \
  Type Name() const { return f##Name; }                                                           \
  void Set##Name(const Type& value);

// A value of one of the groups a title holds apart (allocated on the first write of a value other
// than the default): `Grupo` names the group's accessors.
#define ZUVO_TITULO_GRUPO(Grupo, Type, Name)                                                      \
 public:                                                                                          \
  const Type& Name() const { return Grupo().Name; }                                               \
  void Set##Name(Type value) {                                                                    \
    Altera();                                                                                     \
    if (!Tem##Grupo() && value == Grupo##Padrao().Name) return;                                   \
    Escrever##Grupo().Name = std::move(value);                                                    \
  }

#define ZUVO_TITULO_GRUPO_CHECKED(Grupo, Type, Name)                                              \
 public:                                                                                          \
  const Type& Name() const { return Grupo().Name; }                                               \
  void Set##Name(const Type& value);

struct TZuvoTituloAnexo;

// One title (one boleto): its dates, amounts, codes and texts, its payer and occurrence, and what a
// return file reports of it. It lives in its list's store (core/armazem_titulos.h), created only
// through TZuvoBoleto::CriarTituloNaLista.
//
// Its texts are held in one block of bytes, one byte a character (core/textos_titulo.h): reading
// one answers a copy. What few titles use (interest and discounts, return data, lists, invoices,
// the guarantor) is held apart and exists once written.
class TZuvoTitulo {
 public:
  TZuvoTitulo(const TZuvoTitulo&) = delete;
  TZuvoTitulo& operator=(const TZuvoTitulo&) = delete;

  ZUVO_TITULO_TEXTO(NumeroDocumento)
  ZUVO_TITULO_TEXTO(EspecieDoc)
  ZUVO_TITULO_TEXTO(SeuNumero)
  ZUVO_TITULO_TEXTO(Instrucao1)
  ZUVO_TITULO_TEXTO(Instrucao2)
 public:
  std::u16string NossoNumero() const { return Texto(TZuvoCampoTexto::NossoNumero).str(); }
  void SetNossoNumero(std::u16string_view value);
  std::u16string Carteira() const { return Texto(TZuvoCampoTexto::Carteira).str(); }
  void SetCarteira(std::u16string_view value);
  // The wallet in the form SetCarteira holds it, made in `preenchida` where it is another than `value`,
  // with the form typed kept for CarteiraDigitada where it must be: for a caller that writes it
  // with the title's other texts (DefineTextos) instead of through SetCarteira.
  std::u16string_view CarteiraParaGuardar(std::u16string_view value, char16_t (&preenchida)[20]);
  // The wallet as it was given ("2"), where Carteira holds a number zero-filled to the bank's
  // wallet size ("002"): a message about the wallet quotes what the host typed.
  std::u16string CarteiraDigitada() const;
  // The bank's text until the title is given one of its own.
  std::u16string LocalPagamento() const;
  void SetLocalPagamento(std::u16string_view value);

  ZUVO_TITULO_VALOR_CHECKED(TDateTime, Vencimento)
  ZUVO_TITULO_VALOR(TDateTime, DataDocumento)
  ZUVO_TITULO_VALOR(TDateTime, DataProcessamento)
  // As given, never rounded: a value with more decimals than a cent is refused by the title's checks
  // (title data, print, every remittance), where rounded it would charge another amount.
  ZUVO_TITULO_VALOR(Currency, ValorDocumento)
  ZUVO_TITULO_VALOR(TZuvoTipoDesconto, TipoDesconto)
  ZUVO_TITULO_VALOR(TZuvoTipoDesconto, TipoDesconto2)
  ZUVO_TITULO_VALOR(TZuvoTipoDesconto, TipoDesconto3)
  ZUVO_TITULO_VALOR_CHECKED(TZuvoTipoDiasIntrucao, TipoDiasProtesto)
  ZUVO_TITULO_VALOR_CHECKED(TZuvoTipoDiasIntrucao, TipoDiasNegativacao)
  ZUVO_TITULO_VALOR(TZuvoTipoImpressao, TipoImpressao)
  ZUVO_TITULO_VALOR(TZuvoAceiteTitulo, Aceite)
  ZUVO_TITULO_VALOR(TZuvoCarteiraEnvio, CarteiraEnvio)
  ZUVO_TITULO_VALOR(TZuvoCodigoNegativacao, CodigoNegativacao)
  ZUVO_TITULO_VALOR(TZuvoCodigoDesconto, CodigoDesconto)
  ZUVO_TITULO_VALOR(TZuvoCodigoJuros, CodigoMoraJuros)
  ZUVO_TITULO_VALOR(TZuvoCaracTitulo, CaracTitulo)
  ZUVO_TITULO_VALOR(TTipo_Pagamento, TipoPagamento)
 public:
  bool MultaValorFixo() const { return fMultaValorFixo; }
  void SetMultaValorFixo(bool value) {
    Altera();
    fMultaValorFixo = value;
  }
  // The fine's kind, another view of MultaValorFixo (the field the records and the print read):
  // cmValorFixo when it is set, cmPercentual when not, cmIsento while the title has no fine.
  // Setting cmValorFixo or cmPercentual sets MultaValorFixo; cmIsento, "no fine", changes nothing on
  // a title without one and is refused on a title with one (PercentualMulta holds the fine; zero
  // clears it), rather than leaving the fine charged beside a code that says none.
  TZuvoCodigoMulta CodigoMulta() const;
  void SetCodigoMulta(TZuvoCodigoMulta value);
  bool Verso() const { return fVerso; }
  void SetVerso(bool value) { fVerso = value; }

  // Interest, discounts, fine and rebate; protest and negative listing; installments.
  ZUVO_TITULO_GRUPO(Encargos, Currency, ValorDescontoAntDia)
  ZUVO_TITULO_GRUPO(Encargos, TDateTime, DataAbatimento)
  ZUVO_TITULO_GRUPO(Encargos, TDateTime, DataDesconto)
  ZUVO_TITULO_GRUPO(Encargos, TDateTime, DataDesconto2)
  ZUVO_TITULO_GRUPO(Encargos, TDateTime, DataDesconto3)
  ZUVO_TITULO_GRUPO(Encargos, TDateTime, DataMoraJuros)
  ZUVO_TITULO_GRUPO(Encargos, TDateTime, DataMulta)
  ZUVO_TITULO_GRUPO(Encargos, TDateTime, DataBaixa)
  ZUVO_TITULO_GRUPO(Encargos, TDateTime, DataLimitePagto)
  ZUVO_TITULO_GRUPO(Encargos, Currency, ValorAbatimento)
  ZUVO_TITULO_GRUPO(Encargos, Currency, ValorDesconto)
  ZUVO_TITULO_GRUPO(Encargos, Currency, ValorDesconto2)
  ZUVO_TITULO_GRUPO(Encargos, Currency, ValorDesconto3)
  ZUVO_TITULO_GRUPO(Encargos, Currency, ValorMoraJuros)
  ZUVO_TITULO_GRUPO(Encargos, double, PercentualMulta)
  ZUVO_TITULO_GRUPO_CHECKED(Encargos, TDateTime, DataProtesto)
  ZUVO_TITULO_GRUPO_CHECKED(Encargos, TDateTime, DataNegativacao)
  ZUVO_TITULO_GRUPO_CHECKED(Encargos, int, DiasDeProtesto)
  ZUVO_TITULO_GRUPO_CHECKED(Encargos, int, DiasDeNegativacao)
  ZUVO_TITULO_GRUPO_CHECKED(Encargos, int, Parcela)
  ZUVO_TITULO_GRUPO_CHECKED(Encargos, int, TotalParcelas)

  // What a return file reports.
  ZUVO_TITULO_GRUPO(Retorno, TDateTime, DataOcorrencia)
  ZUVO_TITULO_GRUPO(Retorno, TDateTime, DataCredito)
  ZUVO_TITULO_GRUPO(Retorno, Currency, ValorDespesaCobranca)
  ZUVO_TITULO_GRUPO(Retorno, Currency, ValorIOF)
  ZUVO_TITULO_GRUPO(Retorno, Currency, ValorOutrasDespesas)
  ZUVO_TITULO_GRUPO(Retorno, Currency, ValorOutrosCreditos)
  ZUVO_TITULO_GRUPO(Retorno, Currency, ValorRecebido)
  ZUVO_TITULO_TEXTO(CodigoLiquidacao)
  ZUVO_TITULO_TEXTO(CodigoLiquidacaoDescricao)
  ZUVO_TITULO_GRUPO(Retorno, Currency, ValorPago)
  // Several of these written in one visit to their group, as a return reader writes a record's
  // fields, where each setter would look the group up again. Read back, they answer as though each
  // had been set; a title whose group was absent gets one only where `escreve` left a value other
  // than the defaults.
  template <class Escreve>
  void DefineRetorno(Escreve&& escreve) {
    Altera();
    if (TemRetorno()) {
      escreve(EscreverRetorno());
      return;
    }
    TZuvoRetornoDados lido;
    escreve(lido);
    if (lido != RetornoPadrao()) EscreverRetorno() = lido;
  }

  // Seldom used.
  ZUVO_TITULO_GRUPO(Extras, std::u16string, NossoNumeroCorrespondente)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, UsoBanco)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, EspecieMod)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, ArquivoLogoEmp)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, Competencia)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, Referencia)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, Versao)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, TextoLivre)
  ZUVO_TITULO_GRUPO_CHECKED(Extras, std::u16string, CodigoMora)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, LinhaDigitada)
  ZUVO_TITULO_GRUPO_CHECKED(Extras, std::u16string, CodigoGeracao)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, Instrucao3)
  ZUVO_TITULO_GRUPO(Extras, int, QtdePagamentoParcial)
  ZUVO_TITULO_GRUPO(Extras, int, QtdeParcelas)
  ZUVO_TITULO_GRUPO(Extras, Currency, ValorMinPagamento)
  ZUVO_TITULO_GRUPO(Extras, Currency, ValorMaxPagamento)
  ZUVO_TITULO_GRUPO(Extras, Currency, PercentualMinPagamento)
  ZUVO_TITULO_GRUPO(Extras, Currency, PercentualMaxPagamento)
  ZUVO_TITULO_GRUPO(Extras, std::u16string, OrgaoNegativador)

 public:
  ~TZuvoTitulo();
  TZuvoBoleto* ZuvoBoleto() const;
  TZuvoOcorrencia& OcorrenciaOriginal() { return fOcorrenciaOriginal; }
  const TZuvoOcorrencia& OcorrenciaOriginal() const { return fOcorrenciaOriginal; }
  TZuvoSacado& Sacado() { return fSacado; }
  const TZuvoSacado& Sacado() const { return fSacado; }
  TZuvoTituloLiquidacao& Liquidacao() { return fLiquidacao; }
  const TZuvoTituloLiquidacao& Liquidacao() const { return fLiquidacao; }
  // The lists exist once asked for through a title that can change.
  TStringList& Mensagem();
  TStringList& Informativo();
  TStringList& Instrucoes();
  TStringList& Detalhamento();
  TStringList& MotivoRejeicaoComando();
  TStringList& DescricaoMotivoRejeicaoComando();
  const TStringList& Mensagem() const;
  const TStringList& Informativo() const;
  const TStringList& Instrucoes() const;
  const TStringList& Detalhamento() const;
  const TStringList& MotivoRejeicaoComando() const;
  const TStringList& DescricaoMotivoRejeicaoComando() const;
  // One reason of a return's occurrence (its code and its description) added to the two lists
  // above. Readers add them this way: a title read from a file keeps its reasons in one block of
  // texts, and the lists are made only when asked for.
  void AcrescentaMotivo(std::u16string_view codigo, std::u16string_view descricao);
  // A first reason as the titles that give it share it, for a reader that gives the same first
  // reason to title after title: made once, added to each without its texts being compared again.
  class TMotivoComum {
    friend class TZuvoTitulo;
    const unsigned char* fBloco = nullptr;
  };
  static TMotivoComum MotivoComum(std::u16string_view codigo, std::u16string_view descricao);
  // AcrescentaMotivo of that reason where it is the title's first and one can be shared; false,
  // and nothing added, otherwise.
  bool AcrescentaMotivo(const TMotivoComum& motivo);
  TZuvoListadeNFes& ListaDadosNFe();
  const TZuvoListadeNFes& ListaDadosNFe() const;
  TZuvoDadosNFe& CriarNFeNaLista();
  // Falls back to the web-service return data while no PIX payload is set.
  TZuvoBoletoPIXQRCode& QrCode();
  // The payload QrCode() answers, read without creating the title's PIX data where it has none:
  // printing a hundred thousand titles adds nothing to them.
  std::u16string EmvImpressao() const;
  void SetQrCode(const TZuvoBoletoPIXQRCode& value);
  TZuvoBoletoRetornoWS& RetornoWeb();

  // This title alone, through its component's print driver.
  void Imprimir();
  void Imprimir(std::ostream& AStream);
  void GerarPDF();
  void GerarPDF(std::ostream& AStream);
  // This title's boleto by e-mail (the component's EnviarEmail with the driver's single-title
  // index on this title; the index is -1 again afterwards, also on failure).
  void EnviarEmail(const std::u16string& sPara, const std::u16string& sAssunto, const TStringList* sMensagem,
                   bool EnviaPDF, const TStringList* sCC = nullptr, const TStringList* Anexos = nullptr);

  // --- For the library itself --------------------------------------------------------------
  // A text where it lies in the title's block, without a copy; valid until the title changes.
  TTextoCompacto Texto(TZuvoCampoTexto campo) const {
    const int k = static_cast<int>(campo);
    return fTextosLongos ? bloco_textos::Ler(fTextos, k) : bloco_textos::LerCurtos(fTextos, k);
  }
  // The texts whose bit (1 << field) is set in `quais`, in field order, into `textos`; as above.
  void Textos(uint32_t quais, TTextoCompacto* textos) const {
    if (fTextosLongos)
      bloco_textos::LerVarios(fTextos, quais, textos);
    else
      bloco_textos::LerVariosCurtos(fTextos, quais, textos);
  }
  // Several texts at once (those whose bit, 1 << field, is set in `quais`, from `textos` indexed by
  // field), as the exports give a title's texts: the block is made once.
  void DefineTextos(const bloco_textos::Codificado* textos, uint32_t quais);
  // What SetNossoNumero would hold for `value`, refused as it refuses it, without holding it: for
  // the exports, which write the number as typed with the title's other texts at once and set it
  // again only where the form held is another. The view is the calling thread's: valid until that
  // thread's next call.
  std::u16string_view NossoNumeroGuardado(std::u16string_view value) const;
  // SetNossoNumero of a number a return file gave, zero-filled where it lies, in `lido`: a reader's
  // number is a string of its own already.
  void SetNossoNumeroLido(std::u16string& lido);
  // Gives back the parts held apart that reading through a title that can change created and left
  // empty (a list, the guarantor, the invoices): nothing the title holds changes. For the loops that
  // hand every title of a list to code written for titles that change.
  void DescartaPartesVazias();
  // A title the host added through the exports, as opposed to one a return file made.
  bool DoHost() const { return fDoHost; }
  void SetDoHost(bool value) { fDoHost = value; }
  // What the title checks last found the title sound under: the day and the component's settings
  // they depend on, one number (see ChecarTitulo). Any change of the title forgets it.
  uint64_t Conferido() const { return fConferido; }
  void SetConferido(uint64_t marca) const {
    if (marca != fConferido) fInstrucaoConferida = false;
    fConferido = marca;
  }
  // Whether its instruction was found sound for the family the component writes
  // (TZuvoBancoClass::ValidarInstrucaoRemessa) under the mark it holds, Conferido() where that is
  // not 0: forgotten when it is given another mark and when the instruction changes. The
  // remittance asks it again only then.
  bool InstrucaoConferida() const { return fInstrucaoConferida; }
  void SetInstrucaoConferida() const { fInstrucaoConferida = true; }
  // Whether the block may hold a text of units the code page lacks (or of 240 characters or more).
  bool TextosLongos() const { return fTextosLongos; }
  // Whether it holds any of what few titles have (the guarantor, the payer's message, the lists
  // beside the message, invoices ...): otherwise they all read as empty.
  bool TemPartesRaras() const;
  // Whether the title checks found an accent typed apart from its letter in a text a record carries
  // outside the block (core/caracteres_registro.h), which the remittance composes.
  bool MarcasForaDoBloco() const { return fMarcasForaDoBloco; }
  void SetMarcasForaDoBloco(bool value) const { fMarcasForaDoBloco = value; }

 private:
  friend class TArmazemTitulos;
  template <class>
  friend class TZuvoParteDoTitulo;
  friend class TZuvoSacado;
  friend class TZuvoTituloLiquidacao;
  friend class TZuvoOcorrencia;
  explicit TZuvoTitulo(TZuvoBoleto* boleto);

  // The instruction's mark goes with the next mark the title is given (SetConferido).
  void Altera() { fConferido = 0; }
  void DefineTexto(TZuvoCampoTexto campo, std::u16string_view value);
  // What writing the texts whose bits are set in `quais` changes beside the block.
  void TextosAlterados(uint32_t quais);
  void AtualizaDadosProtesto();
  void AtualizaDadosNegativacao();

  // Every getter and setter of the groups held apart asks these: a title without its part held
  // apart, as most are, answers the defaults here, without a call.
  const TZuvoEncargosDados& Encargos() const { return fAnexo != nullptr ? EncargosDoAnexo() : EncargosPadrao(); }
  bool TemEncargos() const { return fAnexo != nullptr && AnexoTemEncargos(); }
  static const TZuvoEncargosDados& EncargosPadrao() { return TZuvoGrupo<TZuvoEncargosDados>::Padrao(); }
  TZuvoEncargosDados& EscreverEncargos();
  const TZuvoRetornoDados& Retorno() const { return fAnexo != nullptr ? RetornoDoAnexo() : RetornoPadrao(); }
  bool TemRetorno() const { return fAnexo != nullptr && AnexoTemRetorno(); }
  static const TZuvoRetornoDados& RetornoPadrao() { return TZuvoGrupo<TZuvoRetornoDados>::Padrao(); }
  TZuvoRetornoDados& EscreverRetorno();
  const TZuvoExtrasDados& Extras() const { return fAnexo != nullptr ? ExtrasDoAnexo() : ExtrasPadrao(); }
  bool TemExtras() const { return fAnexo != nullptr && AnexoTemExtras(); }
  static const TZuvoExtrasDados& ExtrasPadrao() { return TZuvoGrupo<TZuvoExtrasDados>::Padrao(); }
  TZuvoExtrasDados& EscreverExtras();
  const TZuvoEncargosDados& EncargosDoAnexo() const;
  bool AnexoTemEncargos() const;
  const TZuvoRetornoDados& RetornoDoAnexo() const;
  bool AnexoTemRetorno() const;
  const TZuvoExtrasDados& ExtrasDoAnexo() const;
  bool AnexoTemExtras() const;
  TZuvoTituloAnexo& Anexo();
  void LiberaAnexo();
  // The part held apart, with the reasons' lists made from the block a reader left (null where
  // the title has none of its parts).
  TZuvoTituloAnexo* AnexoComMotivos() const;

  static constexpr uint16_t kTamanhoTextosAndado = UINT16_MAX;
  size_t TamanhoTextos() const;
  void SetTextos(unsigned char* bloco, size_t tamanho);

  // The block of texts, in the list's store; null while every text is empty.
  unsigned char* fTextos = nullptr;
  TZuvoTituloAnexo* fAnexo = nullptr;
  TDateTime fVencimento = 0;
  TDateTime fDataDocumento = 0;
  TDateTime fDataProcessamento = 0;
  Currency fValorDocumento;
  TZuvoOcorrencia fOcorrenciaOriginal;
  TZuvoSacado fSacado;
  TZuvoTituloLiquidacao fLiquidacao;
  TZuvoPessoa fPessoaSacado = TZuvoPessoa::pFisica;
  TZuvoTipoDesconto fTipoDesconto = TZuvoTipoDesconto::tdNaoConcederDesconto;
  TZuvoTipoDesconto fTipoDesconto2 = TZuvoTipoDesconto::tdNaoConcederDesconto;
  TZuvoTipoDesconto fTipoDesconto3 = TZuvoTipoDesconto::tdNaoConcederDesconto;
  TZuvoTipoDiasIntrucao fTipoDiasProtesto = TZuvoTipoDiasIntrucao::diCorridos;
  TZuvoTipoDiasIntrucao fTipoDiasNegativacao = TZuvoTipoDiasIntrucao::diCorridos;
  TZuvoTipoImpressao fTipoImpressao = TZuvoTipoImpressao::tipNormal;
  TZuvoAceiteTitulo fAceite = TZuvoAceiteTitulo::atNao;
  TZuvoCarteiraEnvio fCarteiraEnvio = TZuvoCarteiraEnvio::tceCedente;
  TZuvoCodigoNegativacao fCodigoNegativacao = TZuvoCodigoNegativacao::cnNenhum;
  TZuvoCodigoDesconto fCodigoDesconto = TZuvoCodigoDesconto::cdSemDesconto;
  TZuvoCodigoJuros fCodigoMoraJuros = TZuvoCodigoJuros::cjValorDia;
  TZuvoCaracTitulo fCaracTitulo = TZuvoCaracTitulo::tcSimples;
  TTipo_Pagamento fTipoPagamento = TTipo_Pagamento::tpAceita_Qualquer_Valor;
  // Flags of a bit each: a title of a list of a million is a few bytes less.
  bool fMultaValorFixo : 1 = false;
  bool fVerso : 1 = false;
  bool fDoHost : 1 = false;
  // Whether the payer's kind was set, or follows its document.
  bool fPessoaInformada : 1 = false;
  // Whether the title has a local of payment of its own, or shows the bank's.
  bool fLocalProprio : 1 = false;
  // Whether the block may hold an entry that is not a short one (a text of 240 characters or
  // more, or of units the code page lacks): read then by the general walk. Nearly no title's does,
  // and every text read of every other steps over the entries before it by their length byte alone.
  bool fTextosLongos : 1 = false;
  // See InstrucaoConferida.
  mutable bool fInstrucaoConferida : 1 = false;
  // See MarcasForaDoBloco.
  mutable bool fMarcasForaDoBloco : 1 = false;
  // The block's bytes (0 for none), in room the title had spare: a text set past the block's end,
  // as a return's reader sets them, is added without walking the block to find its end. A block
  // too large for it (texts of thousands of characters) reads kTamanhoTextosAndado, and is walked.
  uint16_t fTamanhoTextos = 0;
  mutable uint64_t fConferido = 0;
};

#undef ZUVO_TITULO_TEXTO
#undef ZUVO_TITULO_VALOR
#undef ZUVO_TITULO_VALOR_CHECKED
#undef ZUVO_TITULO_GRUPO
#undef ZUVO_TITULO_GRUPO_CHECKED

}  // namespace tavro
