#include "banks/BancoCresol.h"

#include "banks/BancoBradesco.h"
#include "banks/OcorrenciasFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// No manual of the bank's CNAB 240 is kept: the codes the layout's segments write, which are
// FEBRABAN's (C004), 10 and 11 also under the kinds of the component that name them there.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"11"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
};

// The segment P's kinds, the layout's own table (no manual of the bank's CNAB 240 is kept), whose
// every other kind went as "99"; the CNAB 400 detail is Cresol SC/RS's.
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"CH", u"01"}, {u"DM", u"02"}, {u"DMI", u"02"}, {u"DS", u"04"},  {u"DSI", u"04"}, {u"DR", u"06"},
    {u"LC", u"07"}, {u"NP", u"12"}, {u"RC", u"17"},  {u"ND", u"19"},  {u"BDP", u"32"}, {u"OU", u"99"},
};

// A date read from day, month and year columns; 0 when they are zeros or no date.
TDateTime Data240(const std::u16string& linha, int ini) { return LerData(linha, ini, ini + 7, u"ddmmyyyy"); }

// --- Occurrence codes of the CNAB 400 return -----------------------------------------------------

// "109 - 110 Identificação da Ocorrência" of the bank's CNAB 400 return: FEBRABAN's C044 (the codes
// of a CNAB 240 return, not Bradesco's CNAB 400 ones) with the bank's confirmations 55 to 60. Its
// text lost the rows 08 to 51 but for pieces that follow C044, whose words they take. 46 before 20:
// the withdrawal of the protest answers 46, as the family's CNAB 240 rows have it.
constexpr CodigoTipo kRetorno400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixadoViaArquivo},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoComandoRecusado},
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoAlteracaoSeuNumero},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {47, toRetornoProtestoImediatoFalencia},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {49, toRetornoTipoCobrancaAlterado},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
    {55, toRetornoConfirmacaoPedidoDispensaMulta},
    {56, toRetornoConfirmacaoPedidoCobrancaMulta},
    {57, toRetornoRecebimentoInstrucaoAlterarJuros},
    {58, toRetornoAlterarDataDesconto},
    {59, toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo},
    {60, toRetornoRecebimentoInstrucaoDispensarJuros},
};

// 00, "Ocorrência Desconhecida", names none of the component's kinds: it reads as another
// occurrence, with these words.
constexpr CodigoTexto kDescricao400[] = {
    {0, u"00-Ocorrência Desconhecida"},
    {2, u"02-Entrada confirmada"},
    {3, u"03-Entrada rejeitada"},
    {4, u"04-Transferência de carteira/entrada"},
    {5, u"05-Transferência de carteira/baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, u"09-Baixa"},
    {11, u"11-Títulos em Carteira (Em Ser)"},
    {12, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, u"15-Franco de Pagamento"},
    {17, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de Tarifas/Custas"},
    {29, u"29-Ocorrências do Pagador"},
    {30, u"30-Alteração de Dados Rejeitada"},
    {33, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, u"35-Confirmação do Desagendamento do Débito Automático"},
    {36, u"36-Confirmação de envio de e-mail/SMS"},
    {37, u"37-Envio de e-mail/SMS rejeitado"},
    {38, u"38-Confirmação de alteração do Prazo Limite de Recebimento"},
    {39, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, u"40-Confirmação da alteração do número do título dado pelo Beneficiário"},
    {41, u"41-Confirmação da alteração do número controle do Participante"},
    {42, u"42-Confirmação da alteração dos dados do Pagador"},
    {43, u"43-Confirmação da alteração dos dados do Sacador/Avalista"},
    {44, u"44-Título pago com cheque devolvido"},
    {45, u"45-Título pago com cheque compensado"},
    {46, u"46-Instrução para cancelar protesto confirmada"},
    {47, u"47-Instrução para protesto para fins falimentares confirmada"},
    {48, u"48-Confirmação de instrução de transferência de carteira/modalidade de cobrança"},
    {49, u"49-Alteração de contrato de cobrança"},
    {50, u"50-Título pago com cheque pendente de liquidação"},
    {51, u"51-Título DDA reconhecido pelo sacado"},
    {52, u"52-Título DDA não reconhecido pelo sacado"},
    {53, u"53-Título DDA recusado pela CIP"},
    {54, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
    {55, u"55-Confirmação de Pedido de Dispensa de Multa"},
    {56, u"56-Confirmação do Pedido de Cobrança de Multa"},
    {57, u"57-Confirmação do Pedido de Alteração de Cobrança de Juros"},
    {58, u"58-Confirmação do Pedido de Alteração do Valor/Data de Desconto"},
    {59, u"59-Confirmação do Pedido de Alteração do Cedente do Título"},
    {60, u"60-Confirmação do Pedido de Dispensa de Juros de Mora"},
};

constexpr TabelasOcorrencia kOcorrencias400{{}, kRetorno400, {}, {}, kDescricao400, {}};

bool C240(TZuvoBancoClass& banco) { return banco.ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

}  // namespace

TZuvoEspeciesDoc TZuvoBancoCresol::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return TZuvoBancoCresolSCRS::EspeciesDoc(familia);
}

TZuvoInstrucoesRemessa TZuvoBancoCresol::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return TZuvoBancoCresolSCRS::InstrucoesRemessa(familia);
}

// The CNAB 400 detail has no room for a protest at all: a protest instruction goes without days.
bool TZuvoBancoCresol::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c400;
}

std::u16string_view TZuvoBancoCresol::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"";
}

TZuvoBancoCresol::TZuvoBancoCresol(TZuvoBanco* AOwner) : TZuvoBancoCresolSCRS(AOwner) {
  fpNome = u"Cresol";
  fpNumero = 133;
  fpDigito = 3;
  fpCodigosMoraAceitos = u"012";
  fpNumeroCorrespondente = 0;
  fpLayoutVersaoArquivo = 84;
  fpLayoutVersaoLote = 42;
}

std::u16string TZuvoBancoCresol::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoCresol::DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  // G074 charges the fine "a partir da" date written: one on or before the due date would charge
  // a payment on time.
  return FormatarDataRegistro(PrimeiroDiaAposVencimento(DataMultaRemessa(ZuvoTitulo), ZuvoTitulo.Vencimento()),
                              AFormat);
}

int TZuvoBancoCresol::DefinePosicaoNossoNumeroRetorno() {
  return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240 ? 46 : 71;
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoCresol::GerarRegistroHeader240(int NumeroRemessa) {
  FNumeroSequencialRegistroNoLote = 0;
  return TZuvoBancoCresolSCRS::GerarRegistroHeader240(NumeroRemessa);
}

std::u16string TZuvoBancoCresol::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoTipoDesconto;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();

  const std::u16string& nosso = t.NossoNumero();
  const bool semNumero = OnlyNumber(nosso).find_first_not_of(u'0') == std::u16string::npos;
  const std::u16string campoNosso = semNumero ? nosso : t.NossoNumero() + CalcularDigitoVerificador(t);
  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);
  std::u16string emissao;
  switch (c.ResponEmissao()) {
    case TZuvoResponEmissao::tbCliEmite: emissao = u"2"; break;
    case TZuvoResponEmissao::tbBancoEmite: emissao = u"1"; break;
    case TZuvoResponEmissao::tbBancoReemite: emissao = u"3"; break;
    case TZuvoResponEmissao::tbBancoNaoReemite: emissao = u"4"; break;
    default:
      // The bank's table has no code for a pre-issued boleto; a blank would shift the segment.
      throw Exception(ZuvoStr(u"Responsabilidade de emissão não aceita pelo Cresol em CNAB 240"));
  }
  // The payer's kind as its document shows it, for the record only: the payer stays the host's.
  const bool pessoaFisica = DocumentoLimpo(s.CNPJCPF()).size() < 12;
  // The layout's segment P sends no write-off (its code "0", no days): a write-off date is refused.
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  const int64_t multa = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);
  // C018: an amount a day or a monthly rate, another kind as the one of them it comes to exactly;
  // "0" without interest. A code of the host's own goes with the amount as the host gave it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const bool codigoDoHost = !t.CodigoMora().empty() && t.CodigoMora() != u"0";
  const std::u16string codigoMora = !(t.ValorMoraJuros() > Currency())          ? u"0"
                                    : codigoDoHost                              ? t.CodigoMora()
                                    : juros.unidade == UnidadeJuros::TaxaMensal ? u"2"
                                                                                : u"1";
  // C021: the three discounts in one unit, each with the code of its kind.
  const auto [desconto1, desconto2, desconto3] = DescontosFebraban(t, 2, fpNome);
  // The segment takes the wallet's first character: the first of a longer wallet is another's.
  NumeroDaCarteira(t);

  auto segmento = [&](char16_t letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++FNumeroSequencialRegistroNoLote, u"Sequência do registro")
        .L(14, 14, std::u16string(1, letra))
        .Brancos(15, 15)
        .N(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u'P');
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .L(23, 23, u"0")
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .CodigoObrigatorio(36, 36, c.ContaDigito(), u"Dígito da conta")
      .Brancos(37, 37)
      .Zeros(38, 45)
      // Twelve characters at most: eleven digits and the digit, which may be the letter P.
      .A(46, 57, PadLeft(campoNosso, 12, u'0'))
      .A(58, 58, Copy(t.Carteira(), 1, 1))
      .L(59, 59, u"0")
      .L(60, 60, u"0")
      .L(61, 61, emissao)
      .L(62, 62, t.CarteiraEnvio() == TZuvoCarteiraEnvio::tceCedente ? u"2" : u"1")
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .Zeros(101, 105)
      .Brancos(106, 106)
      .L(107, 108, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240))
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .N(118, 118, codigoMora)
      // C019 "A data informada deverá ser maior que a Data de Vencimento".
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, codigoDoHost ? t.ValorMoraJuros().CentsHalfEven() : juros.digitos, u"Valor de juros de mora")
      .N(142, 142, CodigoDescontoFebraban(desconto1))
      .Data(143, 150, desconto1.data, u"ddmmyyyy")
      .N(151, 165, desconto1.digitos, u"Valor do desconto")
      .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .A(196, 220, t.SeuNumero())
      // C026: calendar or business days, as the title counts them.
      .L(221, 221, CodigoProtestoFebraban(t))
      .N(222, 223, DiasProtestoRemessa(t), u"Dias de protesto")
      .L(224, 227, u"0   ")
      .L(228, 229, u"09")
      .Zeros(230, 240);

  TRegistro q = segmento(u'Q');
  q.L(18, 18, pessoaFisica ? u"1" : u"2")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, s.Bairro())
      .NDigitos(129, 136, s.CEP(), u"CEP do sacado")
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, TipoAvalistaFebraban(t))
      .DocumentoSeHouver(155, 169, s.SacadoAvalista().CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, s.SacadoAvalista().NomeAvalista())
      .L(210, 212, u"000")
      .Brancos(213, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto();
  if (desconto2.tipo != tdNaoConcederDesconto || desconto3.tipo != tdNaoConcederDesconto || multa != 0) {
    TRegistro r = segmento(u'R');
    DescontosEMultaSegmentoR(r, t, desconto2, desconto3, multa);
    r.Brancos(90, 199)
        .Zeros(200, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Brancos(229, 230)
        .L(231, 231, u"0")
        .Brancos(232, 240);
    texto += u"\r\n" + r.Texto();
  }
  // The batch trailer counts the segments written through this layout.
  fpQtdRegsLote = static_cast<int>(FNumeroSequencialRegistroNoLote);
  return texto;
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoCresol::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (LerInteiro(cabecalho, 1, 3, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  boleto.SetDataArquivo(LerData(cabecalho, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 158, 163, 0)));
  const std::u16string nome = Trim(LerCampo(cabecalho, 73, 102));
  const std::u16string documento = DocumentoLimpo(LerCampo(cabecalho, 19, 32));
  const std::u16string convenio = Trim(LerCampo(cabecalho, 33, 52));

  ValidarDadosRetorno({}, {}, documento);
  if (boleto.LeCedenteRetorno()) {
    // On a copy, replaced whole: a document the beneficiary refuses stops the read unchanged.
    TZuvoCedente cedente = Cedente();
    cedente.SetTipoInscricao(LerInteiro(cabecalho, 18, 18, 0) == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    cedente.SetNomeCedente(nome);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetConvenio(convenio);
    cedente.SetAgencia(Trim(LerCampo(cabecalho, 53, 57)));
    cedente.SetAgenciaDigito(Trim(LerCampo(cabecalho, 58, 58)));
    cedente.SetConta(Trim(LerCampo(cabecalho, 59, 70)));
    cedente.SetContaDigito(Trim(LerCampo(cabecalho, 71, 71)));
    Cedente() = cedente;
  }

  boleto.ListadeBoletos().Clear();
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    if (LerCampo(linha, 14, 14) == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      t.SetSeuNumero(LerCampo(linha, 106, 130));
      t.SetNumeroDocumento(LerCampoTamanho(linha, 59, fpTamanhoNumeroDocumento));
      // The wallet where the bank's return carries it, ahead of the nosso número; zeros there
      // carry none, and a wallet "00" would answer another title's barcode.
      if (LerInteiro(linha, 39, 40, 0) != 0) t.SetCarteira(LerCampo(linha, 39, 40));
      switch (LerInteiro(linha, 58, 58)) {
        case 1: t.SetCaracTitulo(TZuvoCaracTitulo::tcSimples); break;
        case 2: t.SetCaracTitulo(TZuvoCaracTitulo::tcVinculada); break;
        case 3: t.SetCaracTitulo(TZuvoCaracTitulo::tcCaucionada); break;
        case 4: t.SetCaracTitulo(TZuvoCaracTitulo::tcDescontada); break;
        case 5: t.SetCaracTitulo(TZuvoCaracTitulo::tcVendor); break;
        default: break;
      }
      if (const TDateTime d = Data240(linha, 74); d != 0) t.SetVencimento(d);
      t.SetValorDocumento(LerValor(linha, 82, 96));
      // The nosso número where the remittance writes it (46-56, its digit at 57): 38-45 hold the
      // zeros before it.
      t.SetNossoNumero(LerCampo(linha, 46, 56));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
      DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));
      for (int ini = 214; ini <= 222; ini += 2) {
        const std::u16string motivo = Trim(LerCampo(linha, ini, ini + 1));
        if (motivo.empty() || motivo == u"00") continue;
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(StrToInt64Def(motivo, 0))));
      }
    } else if (titulo) {
      TZuvoTitulo& t = *titulo;
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorRecebido(LerValor(linha, 78, 92));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
      if (const TDateTime d = Data240(linha, 138); d != 0) t.SetDataOcorrencia(d);
      if (const TDateTime d = Data240(linha, 146); d != 0) t.SetDataCredito(d);
    }
  }
}

// --- Code tables --------------------------------------------------------------------------------

// The CNAB 240 return is read with the family's CNAB 240 rows (no manual of it is kept).
TZuvoTipoOcorrencia TZuvoBancoCresol::CodOcorrenciaToTipo(int CodOcorrencia) {
  if (C240(*this)) return ocorrenciasbradesco::Tipo(true, CodOcorrencia);
  return kOcorrencias400.Tipo(false, CodOcorrencia);
}

std::u16string TZuvoBancoCresol::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  if (C240(*this)) return ocorrenciasbradesco::Codigo(true, TipoOcorrencia);
  return kOcorrencias400.Codigo(false, TipoOcorrencia);
}

std::u16string TZuvoBancoCresol::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  if (C240(*this)) return ocorrenciasbradesco::Descricao(true, TipoOcorrencia);
  return kOcorrencias400.Descricao(false, TipoOcorrencia);
}

std::u16string TZuvoBancoCresol::DescricaoDoCodigo(int codigo) {
  if (C240(*this)) return ocorrenciasbradesco::DescricaoDoCodigo(true, codigo);
  return kOcorrencias400.Descricao(false, codigo);
}

}  // namespace tavro
