#include "banks/BancoBic.h"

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
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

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
    {16, toRetornoTituloPagoEmCheque},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, toRetornoAcertoDepositaria},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoAcertoControleParticipante},
    {22, toRetornoTituloPagamentoCancelado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoComandoRecusado},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    // A refused entry reported with the code 99; written back it is 03, the first row of its kind.
    {99, toRetornoRegistroRecusado},
};

constexpr CodigoTexto kDescricao[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação normal"},
    {9, u"09-Baixado Automaticamente via Arquivo"},
    {10, u"10-Baixado conforme instruções da Agência"},
    {11, u"11-Em Ser - Arquivo de Títulos pendentes"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Titulo Pago em Cheque - Vinculado"},
    {17, u"17-Liquidação após baixa ou Título não registrado"},
    {18, u"18-Acerto de Depositária"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, u"21-Acerto do Controle do Participante"},
    {22, u"22-Titulo com Pagamento Cancelado"},
    {23, u"23-Entrada do Título em Cartório"},
    {24, u"24-Entrada rejeitada por CEP Irregular"},
    {27, u"27-Baixa Rejeitada"},
    {28, u"28-Débito de tarifas/custas"},
    {29, u"29-Ocorrências do Sacado"},
    {30, u"30-Alteração de Outros Dados Rejeitados"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, u"34-Retirado de Cartório e Manutenção Carteira"},
    {35, u"35-Desagendamento do débito automático"},
};

// No manual of the bank is kept: the layout's own table of 109-110, 18, 19 and 31 also under the
// kinds of the component that name the same instruction.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaSustarProtestoBaixarTitulo, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaSustarProtestoManterCarteira, u"19"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
};

// The kinds of document: no manual of the bank is kept, the layout's own table.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"ND", u"11"}, {u"DS", u"12"}};

std::u16string TipoPessoa(TZuvoPessoa pessoa, const char16_t* outra) {
  if (pessoa == TZuvoPessoa::pFisica) return u"01";
  if (pessoa == TZuvoPessoa::pJuridica) return u"02";
  return outra;
}

}  // namespace

namespace bic {

TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) {
  const CodigoTipo* achado = PorCodigo(kRetorno, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(kRetorno, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : std::u16string();
}

std::u16string DescricaoOcorrencia(int CodOcorrencia) {
  const char16_t* texto = Texto(kDescricao, CodOcorrencia);
  return texto ? ZuvoStr(texto) : std::u16string();
}

}  // namespace bic

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoBic::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoBic::TZuvoBancoBic(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 237;
  fpDigito = 2;
  fpNome = u"Bradesco";
  fpTamanhoMaximoNossoNum = 6;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoBic::Modalidade() {
  const std::u16string modalidade = Trim(Cedente().Modalidade());
  TRegistro r = TRegistro::Parte(3, TRegistro::kCodigoDeBarras);
  r.NObrigatorio(1, 3, modalidade, u"Modalidade");
  return modalidade;
}

std::u16string TZuvoBancoBic::ModalidadeCodigo() {
  // The bank's block takes the modality as typed from its second character; the code fills the
  // five places left before the title's six digits, and one that does not fit is refused.
  const std::u16string modalidade = Copy(Modalidade(), 2, 2);
  const int largura = 5 - static_cast<int>(modalidade.size());
  TRegistro codigo = TRegistro::Parte(largura, TRegistro::kCodigoDeBarras);
  return modalidade + std::move(codigo.NObrigatorio(1, largura, Cedente().CodigoCedente(), u"Código do cedente")).Texto();
}

std::u16string TZuvoBancoBic::BlocoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ModalidadeCodigo() + ZuvoTitulo.NossoNumero();
}

// The remittance records neither the agency, the account nor the beneficiary code, and the modality
// only in its header.
void TZuvoBancoBic::EhObrigatorioDadosCodigoBarras() {
  bradesco::AgenciaContaCampoLivre(Cedente());
  ModalidadeCodigo();
}

std::u16string TZuvoBancoBic::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  return bradesco::DigitoNossoNumero(*fpModulo, ZuvoTitulo.Carteira() + BlocoNossoNumero(ZuvoTitulo));
}

// Position 108 of the remittance has room for one character, and the bank's code is known only
// for wallet 09: another wallet is refused there, and by the barcode, so that no boleto is issued
// for a title the bank could never register.
void TZuvoBancoBic::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  if (PadLeft(Trim(ZuvoTitulo.Carteira()), 2, u'0') != u"09")
    throw Exception(
        Format(u"Carteira (pCarteira) \"%s\" inválida para a remessa do BICBANCO: use a carteira 09",
               {ZuvoTitulo.CarteiraDigitada()}));
}

std::u16string TZuvoBancoBic::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  return bradesco::CampoLivre(Cedente(), ZuvoTitulo.Carteira(), BlocoNossoNumero(ZuvoTitulo));
}

std::u16string TZuvoBancoBic::CalcularDigitoVerificadorArquivo(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string modalidade = Modalidade();
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(modalidade + ZuvoTitulo.NossoNumero());
  fpModulo->Calcular();
  const int resto = fpModulo->ModuloFinal();
  if (resto == 0 || resto == 10) return u"1";
  if (resto == 1) return u"0";
  return IntToStr(11 - resto);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoBic::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Carteira() + u"/" + BlocoNossoNumero(ZuvoTitulo) + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoBic::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA02")
      .A(12, 26, u"COBRANCA")
      .NCodigo(27, 36, c.CodigoTransmissao(), u"Código de transmissão")
      .Brancos(37, 43)
      .NCodigo(44, 46, c.Modalidade(), u"Modalidade")
      .A(47, 76, c.NomeCedente())
      .L(77, 79, u"320")
      .A(80, 94, u"BICBANCO")
      .Data(95, 100, Date(), u"ddmmyy")
      .L(101, 105, u"01600")
      .L(106, 108, u"BPI")
      .N(109, 115, NumeroRemessa, u"Número da remessa")
      .Brancos(116, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoBic::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  RecusaSemCampos(ZuvoTitulo, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  // Interest as an amount a day and the discount as an amount up to its date, as in Bradesco's
  // record: another kind goes as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);

  // The guarantor's document has its field; its name has none. A document typed as the
  // guarantor's name (the one text older hosts had for it) is still read as the document.
  const TZuvoSacadoAvalista& dadosAvalista = s.SacadoAvalista();
  std::u16string avalista = Trim(dadosAvalista.CNPJCPF());
  const std::u16string nomeAvalista = Trim(dadosAvalista.NomeAvalista());
  if (!nomeAvalista.empty()) {
    const bool documento = nomeAvalista.find_first_not_of(u"0123456789./- ") == std::u16string::npos;
    if (!avalista.empty() || !documento) RecusaSemCampo(fpNome, u"o nome do sacador avalista");
    avalista = nomeAvalista;
  }

  std::u16string digito = CalcularDigitoVerificadorArquivo(t);
  const std::u16string instrucao = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400);
  if (c.ResponEmissao() != TZuvoResponEmissao::tbCliEmite && t.NossoNumero().empty()) digito = u"0";

  // Two codes of two digits, each refused, naming it, rather than cut or sent with its letters.
  std::u16string protesto = TRegistro(4, 157)
                                .NCodigo(157, 158, t.Instrucao1(), u"Instrução 1")
                                .NCodigo(159, 160, t.Instrucao2(), u"Instrução 2")
                                .Texto();
  std::u16string diasProtesto = u"  ";
  // The protest the instruction asks: none beside a write-off or a withdrawal of the protest,
  // whatever the registration carried.
  if (DiasProtestoRemessa(t) > 0) {
    // The days go as the whole days to the protest date: the record counts no business days.
    ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                     t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos, fpNome, u"protesto em dias corridos");
    protesto = u"0700";
    diasProtesto = bradesco::DiasProtesto(t);
  } else if (instrucao == u"31") {
    protesto = u"9999";
  }
  const std::u16string tipoCedente = TipoPessoa(c.TipoInscricao(), u"  ");
  const std::u16string documentoAvalista = DocumentoLimpo(avalista);
  const std::u16string tipoAvalista = Trim(avalista).empty() ? u"  " : documentoAvalista.size() == 14 ? u"02" : u"01";
  const std::u16string nossoNumero = t.NossoNumero() + digito;
  const TDateTime dataDesconto = DataDescontoOuVencimento(t) >= EncodeDate(2000, 1, 1) ? DataDescontoOuVencimento(t) : 0;
  const int sequencia = aRemessa.Count() + 1;

  TRegistro r1(400);
  r1.L(1, 1, u"1")
      .A(2, 3, tipoCedente)
      .Documento(4, 18, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(19, 28, c.CodigoTransmissao(), u"Código de transmissão")
      .Brancos(29, 37)
      .Brancos(38, 62)
      .L(63, 63, u"0")
      .A(64, 70, nossoNumero)
      .Brancos(71, 107)
      .L(108, 108, u"4")
      .A(109, 110, instrucao)
      // No export sets SeuNumero: the host's document number goes in its place.
      .Codigo(111, 120, TrimRight(t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"320")
      .L(143, 147, u"00900")
      .A(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .A(157, 160, protesto)
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, dataDesconto, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .A(219, 220, TipoPessoa(s.Pessoa(), u"99"))
      .Documento(221, 235, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(236, 275, s.NomeSacado())
      .A(276, 315, LogradouroComNumero(s.Logradouro(), u"", s.Numero(), 40) + u" " + s.Complemento())
      .A(316, 327, s.Bairro())
      .N(328, 335, bradesco::CEPSacado(s))
      .A(336, 350, s.Cidade())
      .A(351, 352, s.UF())
      .L(353, 353, t.PercentualMulta() > 0 ? u"2" : u"3")
      // The first day of the fine: the host's date, or the day after the due date for none or one
      // on or before it (a payment on the due date is on time); that day without a fine.
      .Data(354, 359, std::max(PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), t.Vencimento() + 1),
            u"ddmmyy")
      .N(360, 372, multa, u"Percentual de multa")
      .Brancos(373, 391)
      .A(392, 393, diasProtesto)
      .L(394, 394, u"9")
      .N(395, 400, sequencia, u"Sequência do registro");

  TRegistro r2(400);
  r2.L(1, 1, u"2")
      .A(2, 3, tipoCedente)
      .Documento(4, 18, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(19, 28, c.CodigoTransmissao(), u"Código de transmissão")
      .Brancos(29, 62)
      .L(63, 63, u"0")
      .A(64, 70, nossoNumero)
      .Brancos(71, 107)
      .A(108, 147, s.NomeSacado())
      .A(148, 149, tipoAvalista)
      .DocumentoSeHouver(150, 164, documentoAvalista, u"CNPJ/CPF do sacador avalista")
      .Brancos(165, 394)
      .N(395, 400, sequencia + 1, u"Sequência do registro");

  aRemessa.Add(UpperCase(std::move(r1).Texto()));
  aRemessa.Add(UpperCase(std::move(r2).Texto()));
}

// --- Return reading -----------------------------------------------------------------------------

int TZuvoBancoBic::DefinePosicaoNossoNumeroRetorno() {
  // The bank's eleven digits are modality, beneficiary code and the title's own six digits, which
  // are its last ones.
  return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240 ? 51 : 76;
}

std::u16string TZuvoBancoBic::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"Remessa CNAB 240 não disponível para o BICBANCO: use CNAB 400"));
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoBic::CodOcorrenciaToTipo(int CodOcorrencia) { return bic::CodOcorrenciaToTipo(CodOcorrencia); }

std::u16string TZuvoBancoBic::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const std::u16string codigo = bic::TipoOcorrenciaToCod(TipoOcorrencia);
  return codigo.empty() ? u"01" : codigo;
}

std::u16string TZuvoBancoBic::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return bic::DescricaoOcorrencia(StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoBancoBic::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return DescricaoMotivoFamiliaBradesco(TipoOcorrencia, CodMotivo);
}

// --- Instructions after registration -------------------------------------------------------------

// The one family the layout writes, CNAB 400.
TZuvoInstrucoesRemessa TZuvoBancoBic::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

std::u16string_view TZuvoBancoBic::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"157 a 160 e 392 a 393"; }

}  // namespace tavro
