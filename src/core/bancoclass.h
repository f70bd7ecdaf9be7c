#pragma once
// TZuvoBancoClass: the base of every bank layout. Its defaults are real behaviour: a layout
// overrides only what its bank does differently. A plain base object stands for "no bank".

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/linhas_retorno.h"
#include "util/calcdigito.h"
#include "util/serial.h"
#include "util/stringlist.h"
#include "util/types.h"

namespace tavro {

class TZuvoBanco;
class TZuvoBoleto;
class TZuvoCedente;
class TZuvoTitulo;
class TRegistro;
struct DescontoRegistro;

// A kind of document (espécie) of a bank's table: the abbreviation a host types and the code the
// bank's records carry for it.
struct TZuvoEspecieDoc {
  std::u16string_view sigla, codigo;
};
using TZuvoEspeciesDoc = std::span<const TZuvoEspecieDoc>;

// An instruction of a bank's movement table (código de movimento, identificação da ocorrência):
// the kind a host gives a title (its OcorrenciaOriginal) and the code the records of one family
// write for it.
struct TZuvoInstrucaoRemessa {
  TZuvoTipoOcorrencia tipo;
  std::u16string_view codigo;
};
using TZuvoInstrucoesRemessa = std::span<const TZuvoInstrucaoRemessa>;

class TZuvoBancoClass {
 public:
  explicit TZuvoBancoClass(TZuvoBanco* AOwner);
  virtual ~TZuvoBancoClass();
  TZuvoBancoClass(const TZuvoBancoClass&) = delete;
  TZuvoBancoClass& operator=(const TZuvoBancoClass&) = delete;

  // --- Identity and sizes -------------------------------------------------------------------
  // Changes with every setting below; no other layout object has had it.
  uint64_t Serial() const { return fpSerial; }
  TZuvoBanco* ZuvoBanco() const { return fpAOwner; }
  int Numero() const { return fpNumero; }
  int Digito() const { return fpDigito; }
  const std::u16string& Nome() const { return fpNome; }
  TZuvoCalcDigito& Modulo() { return *fpModulo; }
  int TamanhoMaximoNossoNum() const { return fpTamanhoMaximoNossoNum; }
  void SetTamanhoMaximoNossoNum(int value) {
    fpTamanhoMaximoNossoNum = value;
    fpSerial = NovoSerial();
  }
  int TamanhoNumeroDocumento() const { return fpTamanhoNumeroDocumento; }
  int TamanhoAgencia() const { return fpTamanhoAgencia; }
  int TamanhoConta() const { return fpTamanhoConta; }
  int TamanhoCarteira() const { return fpTamanhoCarteira; }
  TStringList& OrientacoesBanco() { return *fpOrientacoesBanco; }
  const std::u16string& CodigosMoraAceitos() const { return fpCodigosMoraAceitos; }
  const std::u16string& CodigosGeracaoAceitos() const { return fpCodigosGeracaoAceitos; }
  std::u16string LocalPagamento() { return GetLocalPagamento(); }
  int NumeroCorrespondente() const { return fpNumeroCorrespondente; }
  int LayoutVersaoArquivo() const { return fpLayoutVersaoArquivo; }
  void SetLayoutVersaoArquivo(int value) {
    fpLayoutVersaoArquivo = value;
    fpSerial = NovoSerial();
  }
  int LayoutVersaoLote() const { return fpLayoutVersaoLote; }
  void SetLayoutVersaoLote(int value) {
    fpLayoutVersaoLote = value;
    fpSerial = NovoSerial();
  }
  int CasasDecimaisMoraJuros() const { return fpCasasDecimaisMoraJuros; }
  void SetCasasDecimaisMoraJuros(int value) {
    fpCasasDecimaisMoraJuros = value;
    fpSerial = NovoSerial();
  }
  int ModuloMultiplicadorInicial() const { return fpModuloMultiplicadorInicial; }
  int ModuloMultiplicadorFinal() const { return fpModuloMultiplicadorFinal; }
  int ModuloMultiplicadorAtual() const { return fpModuloMultiplicadorAtual; }
  const std::u16string& CodParametroMovimento() const { return fpCodParametroMovimento; }
  const std::u16string& DensidadeGravacao() const { return fpDensidadeGravacao; }
  void SetDensidadeGravacao(const std::u16string& value) {
    fpDensidadeGravacao = value;
    fpSerial = NovoSerial();
  }
  int QtdRegsLote() const { return fpQtdRegsLote; }
  void SetQtdRegsLote(int value) { fpQtdRegsLote = value; }
  // The titles of the batch a remittance writes and their total, instructions included (every
  // record), and the registrations among them alone, for the trailers whose manual counts only
  // titles entering the bank.
  int QtdRegsEntrada() const { return fpQtdRegsEntrada; }
  Currency VlrRegsEntrada() const { return fpVlrRegsEntrada; }
  void SetRegsEntrada(int quantidade, Currency valor) {
    fpQtdRegsEntrada = quantidade;
    fpVlrRegsEntrada = valor;
  }
  int QtdRegsCobranca() const { return fpQtdRegsCobranca; }
  void SetQtdRegsCobranca(int value) { fpQtdRegsCobranca = value; }
  Currency VlrRegsCobranca() const { return fpVlrRegsCobranca; }
  void SetVlrRegsCobranca(Currency value) { fpVlrRegsCobranca = value; }

  // The component, its beneficiary and options, reached through the owning facade.
  TZuvoBoleto& ZuvoBoleto() const;
  TZuvoCedente& Cedente() const;

  virtual std::u16string GetLocalPagamento();

  // --- Nosso número, due-date factor and barcode ----------------------------------------------
  virtual std::u16string CalcularFatorVencimento(TDateTime DataVencimento);
  // Refuses a due date that no factor can carry: before the first factor (0001) or past the
  // last day of the cycle that began on 22/02/2025. Out of that range a barcode would name
  // another date, decades away, or "no due date". Refuses too a due date outside the window
  // banks read the factor in (kJanelaFatorAntes days before today to kJanelaFatorDepois after),
  // where its factor names another date of the cycle. A title without a due date (0) passes.
  static void ValidarFatorVencimento(const TZuvoTitulo& ZuvoTitulo);
  // The same, the window placed around `hoje` (a day, as Date() gives it): for the checks that
  // have already read today's day.
  static void ValidarFatorVencimentoNoDia(const TZuvoTitulo& ZuvoTitulo, TDateTime hoje);
  // The wallets the layout takes. The barcode (title data, printing) and every remittance family
  // ask here first, so that a wallet gets one answer wherever the title goes: one a record could
  // not carry never gets a boleto, and one a barcode refuses is never registered at the bank.
  // The base refuses, where the layout's barcode carries the wallet as a number
  // (`fpCarteiraSoDigitos`), a wallet with anything but digits, and everywhere a wallet of digits
  // longer than the layout's wallets (`fpTamanhoCarteira`).
  virtual void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const;
  // The wallets the bank takes, as a host types them (a number stands for its value: "5" and
  // "005" are one wallet); empty where the layout takes any wallet its other rules let through.
  // The reference lists them from here.
  const std::vector<std::u16string_view>& Carteiras() const { return fpCarteiras; }
  // The wallet of a title the host issues: where the barcode carries it as a number, a blank one
  // is refused naming it; where the layout holds its bank's list, any other wallet; and whatever
  // the layout's own rules (ValidarCarteira) refuse, so that what the barcode or any remittance
  // would refuse is refused when the title is added (BOL_NovoTitulo asks as soon as the wallet is
  // set). A title read from a return file carries the wallet code of the bank's file, another
  // vocabulary: the checks of a title that is issued (ChecarTitulo) ask here, its barcode alone
  // does not.
  void ValidarCarteiraDoHost(const TZuvoTitulo& ZuvoTitulo) const;
  // The same, for a caller that has the component's configuration serial
  // (TZuvoBoleto::SerialConferencia) in hand.
  void ValidarCarteiraDoHostNoSerial(const TZuvoTitulo& ZuvoTitulo, uint64_t serial) const;
  bool CarteiraSoDigitos() const { return fpCarteiraSoDigitos; }
  // For the layouts whose CNAB 400 detail gives the wallet's code (`codigo`, what the title's
  // wallet stands for there) one digit: refuses a code that needs more while CNAB 400 is the
  // chosen family, or always where the layout writes no other (`soNoCnab400` false).
  void CodigoCarteiraDeUmDigito(const TZuvoTitulo& ZuvoTitulo, int64_t codigo, bool soNoCnab400) const;
  // The title's wallet as the number a record carries, or derives its code from: 0 when blank;
  // refused, naming it, when it holds anything but digits or more significant digits than the
  // layout's wallets have (`fpTamanhoCarteira`), since its code would be another wallet's.
  int64_t NumeroDaCarteira(const TZuvoTitulo& ZuvoTitulo) const;
  // The same of the title's trimmed wallet `carteira`, already read.
  int64_t NumeroDaCarteira(const TZuvoTitulo& ZuvoTitulo, std::u16string_view carteira) const;
  virtual std::u16string CalcularDigitoCodigoBarras(const std::u16string& CodigoBarras);
  virtual std::u16string DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string ConverterDigitoModuloFinal();
  virtual std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo);
  virtual void ValidaNossoNumeroResponsavel(std::u16string& ANossoNumero, std::u16string& ADigVerificador,
                                            TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo);
  virtual int CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string& NossoNumero,
                                           const std::u16string& Convenio);
  virtual std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo);
  // The title may be absent (a barcode converted on its own).
  virtual std::u16string MontarLinhaDigitavel(const std::u16string& CodigoBarras, TZuvoTitulo* ZuvoTitulo);
  // The base's digitable line of `CodigoBarras`, written at `linha`, which has room for
  // kTamanhoMaximoLinhaDigitavel units (the line of a barcode of 44): answers its size. No layout
  // has a line of its own; a title's data write it where the answer carries it.
  static constexpr size_t kTamanhoMaximoLinhaDigitavel = 54;
  static size_t EscreverLinhaDigitavel(std::u16string_view CodigoBarras, char16_t* linha);
  // A barcode, line or printed field the caller is done with, kept so that the next one the base
  // builds is written into its heap block instead of a new one: a title's data asks for all three
  // of every title. Any text may be given; the few kept are freed with the layout.
  void DevolverTexto(std::u16string&& texto) noexcept {
    if (fQuantosDevolvidos < fTextosDevolvidos.size()) fTextosDevolvidos[fQuantosDevolvidos++] = std::move(texto);
  }

  // --- Printed fields ----------------------------------------------------------------------
  virtual std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineAceiteImpressao(TZuvoTitulo& ZuvoTitulo);

  // --- Record field rules (both families) ----------------------------------------------------
  // The document number is the host's key for matching the bank's return: one longer than its
  // field is refused, never cut, or "000123456/01" and "000123456/02" would come back as one
  // title. Blanks on the right are no part of it. Record writers write it with TRegistro::Codigo
  // and this name; a field that is right-aligned or shorter than the record's takes it from here.
  static constexpr std::u16string_view kNumeroDocumento = u"Número do documento";
  static std::u16string NumeroDocumentoQueCabe(std::u16string_view documento, int ini, int fim);
  // A street and its house number sharing a field of `largura` characters: `logradouro`,
  // `separador` and `numero` as they are when they fit; otherwise the street is shortened so
  // that the number survives whole, since a payer's address without its number reaches no one.
  // What the caller appends after the number is cut by the field as any text.
  static std::u16string LogradouroComNumero(std::u16string_view logradouro, std::u16string_view separador,
                                            std::u16string_view numero, int largura);
  // The part of `logradouro` that LogradouroComNumero writes, for a writer that lays the three
  // side by side in a field of its own without a string between.
  static std::u16string_view LogradouroQueCabe(std::u16string_view logradouro, std::u16string_view separador,
                                               std::u16string_view numero, int largura);
  // The street with its house number and the complement of a payer or a guarantor, for the fields of
  // 40 that several banks give them together.
  template <class Pessoa>
  static std::u16string EnderecoEmQuarenta(const Pessoa& p) {
    return LogradouroComNumero(p.Logradouro(), u" ", p.Numero(), 40) + u" " + p.Complemento();
  }
  virtual std::u16string FormatarMoraJurosRemessa(int APosicoes, TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro);
  // The kinds of document the bank's records of `familia` carry, as the bank's table gives them.
  // A title's species is one of them by its abbreviation (blanks around it and case aside) or by
  // the bank's code for it; any other is refused where the title enters and wherever it goes
  // (ValidarEspecieDoc, asked by ChecarTitulo), never written as "others" or as typed. Empty
  // where the records of the family carry no kind: any species is taken. The base gives the
  // default tables of both families. The reference lists them from here.
  virtual TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const;
  // The first `quantas` kinds of the FEBRABAN 240 table (CH 01 to CPR 25, in code order): the
  // banks whose 240 manuals copy it, whole or up to the kind they stop at, share it.
  static TZuvoEspeciesDoc EspeciesFebraban240(size_t quantas = 25);
  // The code the records of `familia` write for the title's species; a species the table does not
  // hold is refused naming it (pEspecieDoc) and the species the bank takes.
  std::u16string CodigoEspecieDoc(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const;
  // The title's species against the table of the family the component writes (CodigoEspecieDoc),
  // without building the code.
  void ValidarEspecieDoc(const TZuvoTitulo& ZuvoTitulo) const;
  // The code of the family the component writes (CodigoEspecieDoc).
  virtual std::u16string DefineEspecieDoc(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineTipoSacado(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineTipoSacadoAvalista(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineTipoBoleto(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineCaracTitulo(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineCodigoProtesto(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineTipoDiasProtesto(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineAceite(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineCodigoMoraJuros(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineDataMoraJuros(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat);
  virtual std::u16string DefineCodigoDesconto(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineDataDesconto(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat);
  virtual std::u16string DefineCodigoMulta(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat);
  virtual std::u16string DefineTipoInscricao();
  virtual std::u16string DefineResponsEmissao();
  virtual std::u16string DefineCampoConvenio(int ATam);
  virtual std::u16string DefineCampoDigitoAgencia();
  virtual std::u16string DefineCampoDigitoConta();
  virtual std::u16string DefineCampoDigitoAgenciaConta();
  virtual std::u16string DefinePosicaoUsoExclusivo();
  virtual std::u16string DefineCodBeneficiarioHeader();
  virtual std::u16string DefineTipoDocumento();
  virtual std::u16string TipoDescontoToString(TZuvoTipoDesconto AValue);

  // --- Remittance records ------------------------------------------------------------------
  virtual void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa);
  virtual void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa);
  virtual void GerarRegistroTrailler400(TStringList& ARemessa);
  virtual std::u16string GerarRegistroHeader240(int NumeroRemessa);
  virtual std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo);
  virtual std::u16string GerarRegistroTrailler240(TStringList& ARemessa);
  // FEBRABAN's segment R from column 18 to 89: the second and third discounts, each with the code
  // of its kind (C021), its date and its digits, then the fine's code (G073), date and `multa`,
  // the digits of its field.
  void DescontosEMultaSegmentoR(TRegistro& r, TZuvoTitulo& ZuvoTitulo, const DescontoRegistro& Desconto2,
                                const DescontoRegistro& Desconto3, int64_t multa);
  virtual std::u16string CalcularNomeArquivoRemessa();
  // How many of the invoices (NF-e) of `ZuvoTitulo` the records of `familia` carry: none by
  // default. The remittance refuses a title with more, rather than write it without them.
  static constexpr int kTodasAsNotas = 1 << 30;
  virtual int NotasFiscaisNoRegistro(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const;

  // --- Return reading ----------------------------------------------------------------------
  virtual void LerRetorno400(const TLinhasRetorno& ARetorno);
  virtual void LerRetorno240(const TLinhasRetorno& ARetorno);
  virtual void LerRetorno400Transacao4(TZuvoTitulo& ZuvoTitulo, const std::u16string& ALinha);
  virtual std::u16string DefineNossoNumeroRetorno(const std::u16string& Retorno);
  virtual int DefineTamanhoContaRemessa();
  virtual int DefineTamanhoAgenciaRemessa();
  virtual int DefinePosicaoNossoNumeroRetorno();
  virtual int DefineTamanhoNossoNumeroRetorno();
  // 0 where the bank's return carries no wallet: the titles read keep none rather than another's.
  virtual int DefinePosicaoCarteiraRetorno();
  virtual std::u16string DefineDataOcorrencia(const std::u16string& ALinha);
  virtual std::u16string DefineSeuNumeroRetorno(const std::u16string& ALinha);
  virtual std::u16string DefinerCnpjCPFRetorno240(const std::u16string& ALinha);
  virtual std::u16string DefineNumeroDocumentoRetorno(const std::u16string& ALinha);
  virtual void DefineRejeicaoComplementoRetorno(const std::u16string& ALinha, TZuvoTitulo& Titulo);
  // The default CNAB 400 reader up to the details: bank check, file number and dates, and the
  // beneficiary checked against the header and the first detail or, with LeCedenteRetorno, taken
  // from them. For readers of their own that read the same header.
  void LerCabecalhoRetorno400(const TLinhasRetorno& ARetorno);
  // The amounts and dates of a CNAB 240 segment U into its title, as the default reader takes them.
  void LerSegmentoURetorno240(TZuvoTitulo& Titulo, const std::u16string& ALinha);
  // The reasons of a CNAB 400 detail as the default reader takes them, once the title's occurrence
  // is set: the protest answer (column 295) of occurrence 19, otherwise up to five reason codes
  // (columns 319-328) with their descriptions. For readers of their own that share the columns.
  void LerMotivosRetorno400(TZuvoTitulo& Titulo, const std::u16string& ALinha);
  // A CNAB 400 detail read into a new title as the default reader reads it (seu número to credit
  // date, the reasons included), for readers whose header and beneficiary check are their own.
  void LerDetalheRetorno400(TZuvoTitulo& Titulo, const std::u16string& ALinha);
  // Sets the title's occurrence from the code field of a return record through the bank's table.
  // A code the table does not know, or one that is not a number, keeps its own code (see
  // TZuvoOcorrencia). Every reader sets occurrences through here.
  void DefineOcorrenciaRetorno(TZuvoTitulo& Titulo, std::u16string_view CodOcorrencia);
  // Sets the beneficiary's CNPJ/CPF read from a return file through the validating setter; every
  // reader takes it through here. A document that fails validation, or blanks and zeros, leave
  // the beneficiary's document and person kind as the component's beneficiary has them, and the
  // read goes on.
  void DefineCNPJCPFCedenteRetorno(TZuvoCedente& Cedente, const std::u16string& Documento);
  // Sets the beneficiary's agency read from a return file that carries no agency digit: the digit
  // the beneficiary had stays with its own agency; another agency, or a beneficiary without a
  // digit, takes the bank's digit for it (DigitoAgenciaDoBanco), or none, which the next boleto and
  // remittance refuse as any blank digit: a digit made up would print another agency's boleto.
  void DefineAgenciaSemDigitoRetorno(TZuvoCedente& Cedente, const std::u16string& Agencia) const;
  // The check digit the bank's own rule gives `Agencia`, where its manual states one; empty by
  // default, as no manual kept states the rule for a layout whose return carries no agency digit.
  virtual std::u16string DigitoAgenciaDoBanco(std::u16string_view Agencia) const;
  // Whether the beneficiary code a return header gives, zero-filled to its columns, is the
  // beneficiary's: the same number whatever zeros either has in front of it or blanks around it.
  static bool MesmoCodigoRetorno(std::u16string_view DoArquivo, std::u16string_view DoCedente);
  // The person kind of a CNAB 400 detail's kind of inscription (columns 2-3): 01 or 11 a CPF,
  // 02 or 14 a CNPJ; none for the other kinds (PIS/PASEP, none, other), whose document is no
  // beneficiary's CPF or CNPJ.
  static std::optional<TZuvoPessoa> PessoaDaInscricaoRetorno(std::u16string_view Codigo);
  virtual bool ValidarDadosRetorno(const std::u16string& AAgencia, const std::u16string& AContaCedente,
                                   const std::u16string& ACNPJCPF = {}, bool AValidaCodCedente = false);

  // --- Code tables ---------------------------------------------------------------------------
  virtual std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia);
  virtual TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia);
  virtual std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia);
  // The bank's words for the return code `codigo` in the family the component reads, from the row
  // of the bank's table for that code: what a title read with a code that is not its kind's own
  // (one of several codes of one kind) or that names none of the component's kinds (read as
  // toRetornoOutrasOcorrencias, "76-Liquidação de boleto cooperativa emite e expede") answers.
  // Empty where the table has no row for the code; the base keeps no table.
  virtual std::u16string DescricaoDoCodigo(int codigo);
  virtual std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo);
  // The form for motive codes read as text. The default CNAB 400 reader asks it first and, when it
  // answers nothing for a numeric code, asks the integer form.
  virtual std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                          const std::u16string& CodMotivo);
  virtual std::u16string CompOcorrenciaOutrosDadosToDescricao(TZuvoComplementoOcorrenciaOutrosDados CompOcorrencia);
  virtual std::u16string CompOcorrenciaOutrosDadosToCodigo(TZuvoComplementoOcorrenciaOutrosDados CompOcorrencia);
  // The two below answer from InstrucoesRemessa, of the family the component writes: a code the
  // table does not hold reads as a registration; a kind it does not hold is refused, naming it and
  // the bank (CodigoInstrucaoRemessa), never written with the registration's code.
  virtual TZuvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia);
  virtual std::u16string TipoOcorrenciaToCodRemessa(TZuvoTipoOcorrencia TipoOcorrencia);

  // --- Instructions after registration ---------------------------------------------------------
  // The instructions the records of `familia` carry, each with the movement code the bank's manual
  // gives it, the registration among them: the bank's whole movement table, as far as a kind of
  // the component names its rows. A kind outside it is refused wherever a title goes to the bank
  // with it (BOL_NovoTitulo, every remittance of the family), never written with another kind's
  // code. The base knows no bank's manual: registration ("01") alone. The reference lists them
  // from here.
  virtual TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const;
  // FEBRABAN's movement codes of the CNAB 240 remittance (C004) whole, for the layouts whose
  // manual copies them; a layout whose manual keeps part of them lists its own.
  static TZuvoInstrucoesRemessa InstrucoesFebraban240();
  // The registration's movement code, FEBRABAN's "01" ("Entrada de Títulos"), which every bank's
  // table gives it in both families: the code of nearly every title is answered without its table.
  static constexpr std::u16string_view kCodigoRegistro = u"01";
  // The movement code of `tipo` in the records of `familia`; a kind the table does not hold is
  // refused naming it and the bank: "O BRADESCO não recebe a instrução toRemessaSustarProtesto no
  // arquivo de remessa CNAB 400: as instruções do banco são ...".
  std::u16string CodigoInstrucaoRemessa(TZuvoTipoOcorrencia tipo, TZuvoLayoutRemessa familia) const;
  // The title's instruction as a remittance of `familia` would send it: one the bank has a code
  // for, carrying the datum it changes at the bank (the new due date of a due-date change, the
  // abatement of a concession, the days of a change of the protest's term...), each refused naming
  // it. Asked by every remittance before any record is made, and where the exports take it.
  void ValidarInstrucaoRemessa(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const;
  // The kind a host names for a title's instruction (pOcorrenciaOriginal): the instruction's name
  // ("toRemessaBaixar"), case and blanks around it aside, or the bank's code for it in `familia`;
  // empty is a registration. Any other text, or an instruction the bank does not take, is refused
  // naming the argument and the bank's instructions.
  TZuvoTipoOcorrencia InstrucaoDoHost(std::u16string_view texto, TZuvoLayoutRemessa familia) const;
  // What the bank's manual has an instruction of `familia` read beyond what every bank's does
  // (ValidarInstrucaoRemessa asks the datum an instruction changes): a layout refuses here, naming
  // it, a title whose instruction its record would send without what the manual requires of it.
  // Nothing by default.
  virtual void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const;
  // Whether a protest instruction of `familia` goes to the bank without the title's protest days:
  // where the records have no room for them (the instruction alone asks the protest), or where the
  // manual gives the days of a protest asked without them and the layout writes those. Otherwise
  // (the default) it is refused without them, since the record would ask the protest beside a
  // protest field saying "do not protest" or a term of none.
  virtual bool ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const;
  // Where the records of `familia` carry the protest's days ("157 a 160"), for the refusal of a
  // protest instruction without them; empty where the layout does not say.
  virtual std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const;
  // Whether the bank's manual lets a title of kind `especie` (an entry of EspeciesDoc(familia)) be
  // registered in `familia` with a value of 0,00: every kind, where the manual says nothing of it.
  virtual bool AceitaValorZero(const TZuvoTitulo& ZuvoTitulo, const TZuvoEspecieDoc& especie,
                               TZuvoLayoutRemessa familia) const;

  // --- Required beneficiary data -------------------------------------------------------------
  virtual void EhObrigatorioAgencia();
  virtual void EhObrigatorioAgenciaDV();
  virtual void EhObrigatorioConta();
  virtual void EhObrigatorioContaDV();
  virtual void EhObrigatorioNomeBeneficiario();
  // The beneficiary data the layout's barcode (or its nosso número) carries, checked as the barcode
  // takes them: blank, holding anything but digits or too long, each refused naming it. Asked by
  // every remittance of either family once its records are made and before the file is kept, so
  // that where the records carry those data in other forms, or not at all, a title whose boleto
  // the barcode refuses is not registered either. Nothing by default.
  virtual void EhObrigatorioDadosCodigoBarras();
  // The beneficiary's operation code, for the layouts whose barcode (or record) carries it: an
  // empty one is refused naming the field, since zeros in its place make a boleto no bank pays.
  const std::u16string& OperacaoObrigatoria() const;

 protected:
  // The document value in whole cents, 10 digits, as barcodes carry it. An amount that does not
  // fit (or is negative), or one with more decimals than a cent, is refused rather than cut or
  // rounded, since the boleto would charge another amount.
  static std::u16string FormatarValorCodigoBarras(Currency valor);
  // The same amount as a number of cents.
  static int64_t CentavosCodigoBarras(Currency valor);
  // The beneficiary's agency/account digit; without one, a two-character account digit carries
  // it in its last character. Worked out for the record, never stored in the beneficiary.
  std::u16string DigitoAgenciaConta() const;
  // The default CNAB 400 header, upper-cased, naming the bank `Numero` and `Nome`: for layouts
  // whose header names another bank than the one of their boletos.
  std::u16string RegistroHeader400(int NumeroRemessa, int Numero, const std::u16string& Nome);

  int fpDigito = 0;
  std::u16string fpNome;
  uint64_t fpSerial = NovoSerial();
  int fpNumero = 0;
  std::unique_ptr<TZuvoCalcDigito> fpModulo;
  int fpTamanhoAgencia = 4;
  int fpTamanhoCarteira = 0;
  bool fpCarteiraSoDigitos = false;
  std::vector<std::u16string_view> fpCarteiras;
  int fpTamanhoConta = 10;
  TZuvoBanco* fpAOwner;
  int fpTamanhoMaximoNossoNum = 10;
  int fpTamanhoNumeroDocumento = 15;
  std::unique_ptr<TStringList> fpOrientacoesBanco;
  std::u16string fpCodigosMoraAceitos;
  std::u16string fpCodigosGeracaoAceitos;
  int fpNumeroCorrespondente = 0;
  int fpLayoutVersaoArquivo = 0;
  int fpLayoutVersaoLote = 0;
  int fpCasasDecimaisMoraJuros = 2;
  int fpModuloMultiplicadorInicial = 0;
  int fpModuloMultiplicadorFinal = 0;
  int fpModuloMultiplicadorAtual = 0;
  std::u16string fpCodParametroMovimento;
  std::u16string fpDensidadeGravacao;
  // Running state of the CNAB 240 batch being written; the trailer and the start of every
  // remittance set them back to zero.
  int fpQtdRegsLote = 0;
  int fpQtdRegsCobranca = 0;
  Currency fpVlrRegsCobranca;
  int fpQtdRegsEntrada = 0;
  Currency fpVlrRegsEntrada;
  // An empty text, in the heap block of the last one given back if there is one: a layout's hook
  // builds its answer in it where the base gives that answer back once it is copied.
  std::u16string TextoParaMontar();

 private:
  // The row of `tipo` in `tabela`, the table of `familia`; refused as CodigoInstrucaoRemessa says.
  const TZuvoInstrucaoRemessa& DaTabela(TZuvoInstrucoesRemessa tabela, TZuvoTipoOcorrencia tipo,
                                        TZuvoLayoutRemessa familia) const;
  // Taken in the reverse order they were given: a caller that gives back what it asked for in the
  // reverse of the order it asked has each one built in the block it had.
  std::array<std::u16string, 3> fTextosDevolvidos;
  size_t fQuantosDevolvidos = 0;
};

}  // namespace tavro
