#include "banks/BancoBradescoSICOOB.h"

#include <optional>

#include "banks/BancoBradesco.h"
#include "banks/MotivosFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// "Espécie do Título" of the SICOOB's manual, whole; it names the kinds without abbreviations.
constexpr TZuvoEspecieDoc kEspecies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"REC", u"05"},
                                         {u"LC", u"10"}, {u"ND", u"11"}, {u"DS", u"12"}, {u"OU", u"99"}};

// "Identificação da Instrução (109 a 110)", whole. A code read back gives its first kind, the one
// earlier versions wrote it as; the kinds after it are the manual's words.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaSustarProtestoBaixarTitulo, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaSustarProtestoManterCarteira, u"19"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
};

// "1ª / 2ª Instrução (157 a 160)": "06" and the days of the automatic protest, "9999" beside an
// "Alteração de Outros Dados" that cancels it; the field serves nothing else. A write-off or the
// withdrawal of the protest asks none, whatever the title carried when it was registered.
std::u16string Protesto(const TZuvoTitulo& t, int dias, std::u16string_view instrucao) {
  if (dias > 0) return u"06" + IntToStrZero(dias, 2);
  if (instrucao == u"31") return u"9999";
  if (InstrucaoSemProtesto(t.OcorrenciaOriginal().Tipo())) return u"0000";
  // Two codes of two digits, each refused, naming it, rather than cut or sent with its letters.
  return TRegistro(4, 157)
      .NCodigo(157, 158, t.Instrucao1(), u"Instrução 1")
      .NCodigo(159, 160, t.Instrucao2(), u"Instrução 2")
      .Texto();
}

// "Identificação da Ocorrência (109 a 110)" of the return, whole, in the manual's order (22 before
// 21). The kinds are those of Bradesco's family, whose reasons (MotivosFamiliaBradesco.h) they key.
constexpr CodigoTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    // Paid with a cheque bound to its clearing: no payment yet.
    {16, toRetornoTituloPagoEmCheque},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, toRetornoAcertoDepositaria},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {22, toRetornoTituloPagamentoCancelado},
    {21, toRetornoAcertoControleParticipante},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoComandoRecusado},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
};

// The manual's words, "do dados" of 68 among them.
constexpr CodigoTexto kDescricao[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação Normal"},
    {9, u"09-Baixado Automaticamente via Arquivos"},
    {10, u"10-Baixado Conforme Instruções da Agência"},
    {11, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Título Pago em Cheque - Vinculado"},
    {17, u"17-Liquidação após Baixa ou Título não Registrado"},
    {18, u"18-Acerto de Depositária"},
    {19, u"19-Confirmação de Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação de Recebimento Instrução de Sustação de Protesto"},
    {21, u"21-Acerto do Controle do Participante"},
    {22, u"22-Título com Pagamento Cancelado"},
    {23, u"23-Entrada do Título em Cartório"},
    {24, u"24-Entrada Rejeitada por CEP Irregular"},
    {27, u"27-Baixa Rejeitada"},
    {28, u"28-Débito de Tarifas e Custas"},
    {30, u"30-Alteração de Outros Dados Rejeitados"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, u"34-Retirado de Cartório e Manutenção de Carteira"},
    {35, u"35-Desagendamento do Débito Automático"},
    {68, u"68-Acerto do Dados de Rateio de Crédito"},
    {69, u"69-Cancelamento dos Dados do Rateio"},
};

}  // namespace

// --- Bradesco's standard CNAB 400 records -----------------------------------------------------

namespace bradesco400 {

std::u16string Protesto(TZuvoTitulo& ZuvoTitulo, const std::u16string& CodigoInstrucao) {
  TZuvoTitulo& t = ZuvoTitulo;
  if (t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento()) return u"06" + bradesco::DiasProtesto(t);
  if (CodigoInstrucao == u"31") return u"9999";
  // Two codes of two digits, each refused, naming it, rather than cut or sent with its letters.
  return TRegistro(4, 157)
      .NCodigo(157, 158, t.Instrucao1(), u"Instrução 1")
      .NCodigo(159, 160, t.Instrucao2(), u"Instrução 2")
      .Texto();
}

std::u16string TipoPessoa(TZuvoPessoa Pessoa, const char16_t* outra) {
  if (Pessoa == TZuvoPessoa::pFisica) return u"01";
  if (Pessoa == TZuvoPessoa::pJuridica) return u"02";
  return outra;
}

std::u16string EnderecoSacado(const TZuvoSacado& Sacado) {
  // Its one field is 40 wide.
  std::u16string endereco = TZuvoBancoClass::LogradouroComNumero(Sacado.Logradouro(), u" ", Sacado.Numero(), 40);
  if (!Trim(Sacado.Complemento()).empty()) endereco += u" " + Trim(Sacado.Complemento());
  return endereco + u" " + Sacado.Bairro() + u" " + Sacado.Cidade() + u" " + Sacado.UF();
}

void LerDetalhe(TZuvoBancoClass& Banco, TZuvoTitulo& Titulo, const std::u16string& ALinha,
                const std::function<void(TZuvoTitulo&, const std::u16string&)>& carteiraNossoNumero) {
  TZuvoTitulo& t = Titulo;
  t.SetSeuNumero(LerCampo(ALinha, 38, 62));
  Banco.DefineOcorrenciaRetorno(t, LerCampo(ALinha, 109, 110));
  // A blank reason reads as "00", and one with letters is kept as it is: neither stops the file.
  Banco.LerMotivosRetorno400(t, ALinha);
  if (const TDateTime data = LerData(ALinha, 111, 116, u"ddmmyy"); data != 0) t.SetDataOcorrencia(data);
  t.SetNumeroDocumento(LerCampo(ALinha, 117, 126));
  if (const TDateTime data = LerData(ALinha, 147, 152, u"ddmmyy"); data != 0) t.SetVencimento(data);
  t.SetValorDocumento(LerValor(ALinha, 153, 165));
  t.SetValorIOF(LerValor(ALinha, 215, 227));
  t.SetValorAbatimento(LerValor(ALinha, 228, 240));
  t.SetValorDesconto(LerValor(ALinha, 241, 253));
  t.SetValorRecebido(LerValor(ALinha, 254, 266));
  t.SetValorMoraJuros(LerValor(ALinha, 267, 279));
  t.SetValorOutrosCreditos(LerValor(ALinha, 280, 292));
  carteiraNossoNumero(t, ALinha);
  t.SetValorDespesaCobranca(LerValor(ALinha, 176, 188));
  t.SetValorOutrasDespesas(LerValor(ALinha, 189, 201));
  if (const TDateTime data = LerData(ALinha, 296, 301, u"ddmmyy"); data != 0) t.SetDataCredito(data);
}

void LerDetalhes(TZuvoBancoClass& Banco, const TLinhasRetorno& ARetorno,
                 const std::function<void(TZuvoTitulo&, const std::u16string&)>& carteiraNossoNumero) {
  TZuvoBoleto& boleto = Banco.ZuvoBoleto();
  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (linha.empty() || linha[0] != u'1') continue;
    LerDetalhe(Banco, boleto.CriarTituloNaLista(), linha, carteiraNossoNumero);
  }
}

}  // namespace bradesco400

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoBradescoSICOOB::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoBradescoSICOOB::TZuvoBancoBradescoSICOOB(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 237;
  fpDigito = 2;
  fpNome = u"Bradesco";
  fpTamanhoMaximoNossoNum = 6;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpNumeroCorrespondente = 756;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoBradescoSICOOB::FormataNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // The year of the document date is part of the title's number: without one (a title read from a
  // return file, which carries none) the year 99 of day zero would make another title's number.
  if (ZuvoTitulo.DataDocumento() == 0)
    throw Exception(ZuvoStr(u"Data do documento não informada: o Nosso Número do Bradesco-SICOOB leva o ano dela"));
  const std::u16string ano = IntToStrZero(YearOf(ZuvoTitulo.DataDocumento()) % 100, 2);
  // The bank's block takes a longer agreement by its first three digits.
  return ano + CodigoPelaEsquerda(Cedente().Convenio(), 3, u"Convênio", u"nosso número") + ZuvoTitulo.NossoNumero();
}

std::u16string TZuvoBancoBradescoSICOOB::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  return bradesco::DigitoNossoNumero(*fpModulo, u"9" + FormataNossoNumero(ZuvoTitulo));
}

std::u16string TZuvoBancoBradescoSICOOB::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // The printed nosso número cut to eleven: the block without its digit.
  const std::u16string bloco = PadLeft(MontarCampoNossoNumero(ZuvoTitulo), 11, u'0');
  return bradesco::CampoLivre(Cedente(), NumeroObrigatorio(ZuvoTitulo.Carteira(), 2, u"Carteira"), bloco);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoBradescoSICOOB::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return FormataNossoNumero(ZuvoTitulo) + CalcularDigitoVerificador(ZuvoTitulo);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoBradescoSICOOB::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NAgenciaConta(27, 39, c.Agencia() + c.AgenciaDigito(), u"Agência")
      .NObrigatorio(40, 46, c.CodigoCedente(), u"Código do cedente")
      .A(47, 76, c.NomeCedente())
      .N(77, 79, fpNumeroCorrespondente, u"Número do banco")
      .A(80, 94, u"BANCOOB")
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 108)
      .L(109, 110, u"SX")
      .N(111, 117, NumeroRemessa, u"Número da remessa")
      .Brancos(118, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

std::u16string TZuvoBancoBradescoSICOOB::DoMontaInstrucoes1(TZuvoTitulo& ZuvoTitulo, int Sequencia) {
  TZuvoTitulo& t = ZuvoTitulo;
  // The detail's "1ª Mensagem" is blanks: the record carries the lines from the first.
  return bradesco::RegistroMensagens400(t, Sequencia, [&t](TRegistro& r) {
    r.Brancos(322, 366).NCodigo(367, 369, t.Carteira(), u"Carteira").Zeros(370, 394);
  }, 0);
}

void TZuvoBancoBradescoSICOOB::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  using bradesco400::TipoPessoa;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  // The detail has no field for the date interest starts (the bank charges it from the day after
  // the due date), nor the message record for a second discount; the SICOOB's layout fills 63-70,
  // where Bradesco's own record has the fine, with zeros.
  ExigeDescontosQueCabem(t, fpNome, 1);
  ExigeJurosDoDiaSeguinte(t, fpNome);
  if (t.PercentualMulta() > 0) RecusaEncargoSemCampo(fpNome, u"a multa");
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // "Valor a ser cobrado por dia de atraso" and "Valor do Desconto" up to its date: a rate or a
  // percentage goes as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // "Preencher com a quantidade de dias de atraso para efetuar o protesto, o mínimo é 05".
  const int protesto = DiasProtestoRemessa(t);
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), protesto,
                   t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos && protesto >= 5 && protesto <= 99,
                   fpNome, u"protesto de 5 a 99 dias corridos");

  // The block keeps the agreement's first three characters, as the boleto does; a longer
  // agreement is refused here, where the file would register it under another one.
  const std::u16string convenio = RemoveZerosEsquerda(Trim(c.Convenio()));
  if (convenio.size() > 3 || (!convenio.empty() && !StrIsNumber(convenio)))
    throw Exception(Format(u"%s: o convênio \"%s\" não cabe nas 3 posições do nosso número da remessa",
                           {fpNome, c.Convenio()}));
  const std::u16string bloco = FormataNossoNumero(t);
  std::u16string digito = CalcularDigitoVerificador(t);
  const std::u16string instrucao = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const bool bancoEmite = c.ResponEmissao() != TZuvoResponEmissao::tbCliEmite;
  if (bancoEmite && t.NossoNumero().empty()) digito = u"0";
  const int sequencia = aRemessa.Count() + 1;

  TRegistro r(400);
  r.L(1, 1, u"1")
      .Zeros(2, 20)
      .NAgenciaConta(21, 30, c.Agencia() + c.AgenciaDigito(), u"Agência")
      .NObrigatorio(31, 37, c.CodigoCedente(), u"Código do cedente")
      .A(38, 62, t.SeuNumero())
      .Zeros(63, 70)
      .NEsquerda(71, 81, bloco, u"Nosso Número")
      .A(82, 82, digito)
      .Valor(83, 92, t.ValorDescontoAntDia(), u"Valor do desconto por dia de antecipação")
      .L(93, 93, bancoEmite ? u"1" : u"2")
      .L(94, 94, u"N")
      .Brancos(95, 108)
      .A(109, 110, instrucao)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .Zeros(140, 147)
      .A(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 160, Protesto(t, protesto, instrucao))
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, desconto.data >= EncodeDate(2000, 1, 1) ? desconto.data : 0, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Zeros(193, 205)
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .A(219, 220, TipoPessoa(s.Pessoa(), u"00"))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, bradesco400::EnderecoSacado(s))
      .Brancos(315, 326)
      .N(327, 334, bradesco::CEPSacado(s))
      .Brancos(335, 335)
      .DocumentoSeHouver(336, 349, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(350, 351, TipoPessoa(avalista.Pessoa(), u"00"))
      .A(352, 394, avalista.NomeAvalista())
      .N(395, 400, sequencia, u"Sequência do registro");

  aRemessa.Add(UpperCase(std::move(r).Texto()));
  const std::u16string mensagens = DoMontaInstrucoes1(t, sequencia + 1);
  if (!mensagens.empty()) aRemessa.Add(UpperCase(mensagens));
}

std::u16string TZuvoBancoBradescoSICOOB::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"Remessa CNAB 240 não disponível para o Bradesco-SICOOB: use CNAB 400"));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoBradescoSICOOB::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  // The files come from SICOOB: a file of Bradesco's own, with 237, is another beneficiary's.
  if (LerInteiro(cabecalho, 77, 79, -1) != fpNumeroCorrespondente)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nome = Trim(LerCampo(cabecalho, 47, 76));
  const std::u16string agencia = Trim(LerCampoTamanho(cabecalho, 101, fpTamanhoAgencia));
  const std::u16string digitoAgencia = LerCampoTamanho(cabecalho, 101 + fpTamanhoAgencia, 1);
  const std::u16string conta = Trim(LerCampoTamanho(cabecalho, 106, fpTamanhoConta));
  const std::u16string digitoConta = LerCampoTamanho(cabecalho, 106 + fpTamanhoConta, 1);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 109, 113, 0)));
  boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));

  // The person kind and document travel in the details; the first one tells them. A file without
  // details (a day without movement) tells none, and a kind of inscription that is no CPF or CNPJ
  // names no document: the beneficiary's stays as it is.
  std::optional<TZuvoPessoa> pessoa;
  std::u16string documento;
  for (int i = 1; i < ARetorno.Count() && !pessoa; ++i) {
    if (!ARetorno[i].starts_with(u'1')) continue;
    pessoa = PessoaDaInscricaoRetorno(LerCampo(ARetorno[i], 2, 3));
    // A CPF travels zero-filled to fourteen: its own eleven digits are what the beneficiary holds.
    if (pessoa) documento = *pessoa == TZuvoPessoa::pFisica ? LerCampo(ARetorno[i], 7, 17) : LerCampo(ARetorno[i], 4, 17);
    break;
  }

  ValidarDadosRetorno(agencia, conta, Trim(documento));

  // The bank's data replace the beneficiary's when the host asked for them; changed on a copy
  // and replaced whole. The person kind comes first: it tells whether the document is checked as
  // CPF or CNPJ.
  TZuvoCedente cedente = Cedente();
  if (pessoa) {
    cedente.SetTipoInscricao(*pessoa);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
  }
  cedente.SetNomeCedente(nome);
  cedente.SetAgencia(agencia);
  cedente.SetConta(conta);
  cedente.SetAgenciaDigito(digitoAgencia);
  cedente.SetContaDigito(digitoConta);
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  bradesco400::LerDetalhes(*this, ARetorno, [](TZuvoTitulo& t, const std::u16string& linha) {
    t.SetCarteira(LerCampo(linha, 108, 108));
    t.SetNossoNumero(LerCampo(linha, 76, 81));
  });
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoBradescoSICOOB::CodOcorrenciaToTipo(int CodOcorrencia) {
  const CodigoTipo* achado = PorCodigo(kRetorno, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoBradescoSICOOB::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(kRetorno, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : u"02";
}

std::u16string TZuvoBancoBradescoSICOOB::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return DescricaoDoCodigo(StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoBancoBradescoSICOOB::DescricaoDoCodigo(int codigo) {
  const char16_t* texto = Texto(kDescricao, codigo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

std::u16string TZuvoBancoBradescoSICOOB::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                      int CodMotivo) {
  return DescricaoMotivoBradescoSICOOB(TipoOcorrencia, CodMotivo);
}

// The one family the layout writes, CNAB 400.
TZuvoInstrucoesRemessa TZuvoBancoBradescoSICOOB::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

std::u16string_view TZuvoBancoBradescoSICOOB::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"157 a 160"; }

}  // namespace tavro
