#include "banks/BancoDaycoval.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "banks/BancoItau.h"
#include "banks/BancoOriginal.h"
#include "banks/BancoPine.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Occurrence codes ---------------------------------------------------------------------------

// The first row of a kind gives its code back: 05 for the changed free field, 28 for the fees.
constexpr CodigoTipo kRetorno[] = {
    {1, toRetornoEntradaConfirmadaNaCip},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {5, toRetornoAlteracaoSeuNumero},
    {22, toRetornoAlteracaoSeuNumero},
    {6, toRetornoLiquidado},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixaPorTerSidoLiquidado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, toRetornoDebitoTarifas},
    {40, toRetornoDebitoTarifas},
    {96, toRetornoDebitoTarifas},
    {97, toRetornoDebitoTarifas},
    {98, toRetornoDebitoTarifas},
    {99, toRetornoDebitoTarifas},
    {43, toRetornoProtestado},
};

constexpr CodigoTexto kDescricao[] = {
    {1, u"01 Entrada Confirmada na CIP"},
    {2, u"02 Entrada Confirmada"},
    {3, u"03 Entrada Rejeitada"},
    {5, u"05 Campo Livre Alterado"},
    {6, u"06 Liquidação Normal"},
    {8, u"08 Liquidação em Cartório"},
    {9, u"09 Baixa Automática"},
    {10, u"10 Baixa pôr ter sido liquidado"},
    {12, u"12 Confirma Abatimento"},
    {13, u"13 Abatimento Cancelado"},
    {14, u"14 Vencimento Alterado"},
    {15, u"15 Baixa Rejeitada"},
    {16, u"16 Instrução Rejeitada"},
    {19, u"19 Confirma Recebimento de Ordem de Protesto"},
    {20, u"20 Confirma Recebimento de Ordem de Sustação"},
    {23, u"23 Título enviado para Cartório"},
    {24, u"24 Confirma recebimento de ordem de não protestar"},
    {28, u"28 Débito de tarifas/custas – Correspondentes"},
    {43, u"43 Baixado por ter sido protestado"},
    // The codes the table reads as a kind another code answers, which it gives no words of their
    // own: the words of the AUTBANK table the bank's return follows (rendimento-cnab400.txt, N 8).
    {22, u"22 Seu número alterado"},
    {40, u"40 Tarifa de Entrada (debitada na Liquidação)"},
    {96, u"96 Tarifa Sobre Instruções – Mês anterior"},
    {97, u"97 Tarifa Sobre Baixas – Mês Anterior"},
    {98, u"98 Tarifa Sobre Entradas – Mês Anterior"},
    {99, u"99 Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

const TabelasOcorrencia kTabelas{.retorno240 = {}, .retorno400 = {}, .retornoComum = kRetorno,
                                 .descricao240 = {}, .descricao400 = {}, .descricaoComum = kDescricao};

// The detail's movement field. No manual of the bank's is kept: its Part's writer is the source,
// with 18 also under the kind its table of codes read back gives it.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarUsoEmpresa, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaDispensarJuros, u"11"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
};

constexpr TZuvoEspecieDoc kEspecies[] = {{u"DM", u"01"}, {u"RC", u"05"}, {u"DS", u"12"}, {u"OU", u"99"}};

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoDaycoval::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoDaycoval::TZuvoBancoDaycoval(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 2;
  fpNome = u"Banco Daycoval";
  fpNumero = 707;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
  fpCarteiraSoDigitos = true;
}

std::u16string TZuvoBancoDaycoval::GetLocalPagamento() { return u"Pagavel em toda rede bancaria"; }

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoDaycoval::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  const std::u16string nosso = PadLeft(ZuvoTitulo.NossoNumero(), fpTamanhoMaximoNossoNum, u'0');
  return TZuvoBancoOriginal::DigitoModulo10(
      *fpModulo, itau::CarteiraDigitoCurto(carteira) ? carteira + nosso : Cedente().Agencia() + carteira + nosso);
}

std::u16string TZuvoBancoDaycoval::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string campoLivre =
      TZuvoBancoOriginal::CampoLivre(Cedente().Agencia(), ZuvoTitulo.Carteira(), OperacaoObrigatoria(),
                                     ZuvoTitulo.NossoNumero(), CalcularDigitoVerificador(ZuvoTitulo));
  const std::u16string corpo = IntToStrZero(fpNumero, 3) + u"9" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                               FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + campoLivre;
  return corpo.substr(0, 4) + CalcularDigitoCodigoBarras(corpo) + corpo.substr(4);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoDaycoval::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  std::u16string campo = ZuvoTitulo.Carteira() + PadLeft(ZuvoTitulo.NossoNumero(), 10, u'0');
  campo.insert(std::min<size_t>(3, campo.size()), u"/");
  campo.insert(std::min<size_t>(14, campo.size()), u"-");
  return campo + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoDaycoval::MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) {
  return TZuvoBancoClass::MontarCampoCodigoCedente(ZuvoTitulo);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoDaycoval::CalcularNomeArquivoRemessa() {
  const TZuvoBoleto& boleto = ZuvoBoleto();
  if (!boleto.NomeArqRemessa().empty()) return boleto.DirArqRemessa() + u"/" + boleto.NomeArqRemessa();
  const std::u16string prefixo = boleto.PrefixArqRemessa().empty() ? u"2HQ" : boleto.PrefixArqRemessa();
  const std::u16string base = boleto.DirArqRemessa() + u"/" + prefixo + FormatarDataRegistro(Date(), u"ddmm");
  for (int n = 1;; ++n) {
    std::u16string nome = base + IntToStr(n) + u".txt";
    if (!FilesExists(nome)) return nome;
  }
}

void TZuvoBancoDaycoval::GerarRegistroHeader400(int, TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .Codigo(27, 46, Cedente().CodigoCedente(), u"Código do cedente")
      .A(47, 76, Cedente().NomeCedente())
      .N(77, 79, fpNumero)
      .A(80, 94, u"BANCO DAYCOVAL")
      .Data(95, 100, Now(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoDaycoval::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  // Its boleto carries the beneficiary's operation code: a title registered without it could not
  // be paid.
  OperacaoObrigatoria();
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  // The protest term goes where the bank's AUTBANK frame reads it, "Prazo: Quantidade de dias para
  // início da Ação de Protesto", in calendar days; none writes zero days, as an instruction that
  // writes the title off or withdraws its protest does.
  ExigeProtestoEmDiasCorridos(t, fpNome);
  const int diasProtesto = DiasProtestoRemessa(t);
  // Nor a field for a fine or for the date interest starts from.
  if (t.PercentualMulta() > 0) RecusaEncargoSemCampo(fpNome, u"a multa");
  ExigeJurosDoDiaSeguinte(t, fpNome);
  // Interest only as an amount a day, the discount only as an amount up to its date.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // The guarantor's name has its field; its document has none.
  if (!Trim(s.SacadoAvalista().CNPJCPF()).empty()) RecusaSemCampo(fpNome, u"o CNPJ/CPF do sacador avalista");
  const std::u16string nosso = PadLeft(t.NossoNumero(), 10, u'0').substr(2, 8);
  const std::u16string carteira = fpLayoutVersaoLote == 3 ? u"3" : fpLayoutVersaoLote == 4 ? u"4" : u"6";
  const std::u16string tipoSacado =
      s.Pessoa() == TZuvoPessoa::pFisica ? u"01" : s.Pessoa() == TZuvoPessoa::pJuridica ? u"02" : u"03";

  TRegistro r(400);
  r.L(1, 1, u"1")
      .N(2, 3, DefineTipoInscricao())
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Codigo(18, 37, c.CodigoCedente(), u"Código do cedente")
      .A(38, 62, t.SeuNumero());
  r.N(63, 70, nosso);
  if (fpLayoutVersaoLote == 4)
    r.N(71, 83, nosso);
  else
    r.Brancos(71, 83);
  r.Brancos(84, 107)
      .L(108, 108, carteira)
      .L(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento().empty() ? t.SeuNumero() : t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .N(140, 142, fpNumero)
      .Zeros(143, 147)
      .A(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .Zeros(157, 160)
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, desconto.data, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Zeros(193, 205)
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, tipoSacado)
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 264, s.NomeSacado())
      .Brancos(265, 274)
      .A(275, 314, EnderecoEmQuarenta(s))
      .A(315, 326, s.Bairro())
      .NEsquerda(327, 334, OnlyNumber(s.CEP()), u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 381, s.SacadoAvalista().NomeAvalista())
      .Brancos(382, 391)
      .N(392, 393, diasProtesto, u"Dias de protesto")
      .L(394, 394, u"0")
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(std::move(r).Texto()));

  const std::u16string mensagens = MontaInstrucoesCNAB400(t, aRemessa.Count() + 1);
  if (!mensagens.empty()) aRemessa.Add(mensagens);
  // One record per invoice: the record has room for one, and each invoice must reach the bank.
  TZuvoBancoOriginal::GerarRegistrosNFe(t, aRemessa, 1);
}

std::u16string TZuvoBancoDaycoval::GerarRegistroTransacao240(TZuvoTitulo&) {
  // The base writes no record for a title: the file would carry headers and trailers only, an
  // empty line for every title and counts of records that are not there, while the remittance
  // answered success.
  throw Exception(Format(u"O %s não tem registros de título no CNAB 240: gere a remessa em CNAB 400", {fpNome}));
}

std::u16string TZuvoBancoDaycoval::MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) {
  const TStringList& mensagem = ZuvoTitulo.Mensagem();
  if (mensagem.Count() == 0) return {};
  std::vector<std::u16string> linhas;
  for (int i = 0; i < mensagem.Count() && i < 4; ++i) linhas.push_back(mensagem[i]);
  return TZuvoBancoOriginal::RegistroMensagens(linhas, nRegistro);
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoDaycoval::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  if (LerInteiro(ARetorno[0], 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u" não é um arquivo de retorno do " + fpNome));

  const pine::CedenteRetorno lido = pine::LerCedenteRetorno(boleto, ARetorno);
  // The remittance writes the code blank-filled and the bank may send it zero-filled: the code is
  // the same either way.
  if (!boleto.LeCedenteRetorno() && !MesmoCodigoRetorno(lido.codigo, Cedente().CodigoCedente()))
    throw Exception(ZuvoStr(u"Código da Empresa do arquivo inválido."));
  pine::AplicaCedenteRetorno(boleto, lido);

  boleto.ListadeBoletos().Clear();
  // Read to the last line: the trailer is told by its record type, so a file cut after its last
  // detail loses no title.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    const std::u16string motivo = Trim(LerCampo(linha, 378, 379));
    if (!motivo.empty()) {
      t.MotivoRejeicaoComando().Add(motivo);
      t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricaoTexto(t.OcorrenciaOriginal().Tipo(), motivo));
    }
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    if (LerCampo(linha, 147, 148) != u"00") t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    // The bank's wallet number travels at 83-85; 108 holds only the kind of wallet (6 for most),
    // which read as the wallet would build another title's barcode. It is the fallback of a file
    // that leaves 83-85 blank.
    const std::u16string carteira = Trim(LerCampo(linha, 83, 85));
    t.SetCarteira(carteira.empty() ? LerCampo(linha, 108, 108) : carteira);
    t.SetNossoNumero(LerCampoTamanho(linha, 63, fpTamanhoMaximoNossoNum));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    // The credit date at 296-301, where the bank's file has it; 386-391 in the files that carry
    // it there. The bank's files that carry it in neither give a settlement's at 111-116, the
    // occurrence date: a payment is never reported without the day it is credited.
    TDateTime credito = LerData(linha, 296, 301, u"ddmmyy");
    if (credito == 0) credito = LerData(linha, 386, 391, u"ddmmyy");
    if (credito == 0 && t.OcorrenciaOriginal().Liquidacao()) credito = t.DataOcorrencia();
    if (credito != 0) t.SetDataCredito(credito);
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoDaycoval::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kTabelas.Tipo(false, CodOcorrencia);
}

std::u16string TZuvoBancoDaycoval::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kTabelas.Codigo(false, TipoOcorrencia);
}

std::u16string TZuvoBancoDaycoval::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kTabelas.Descricao(false, StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoBancoDaycoval::DescricaoDoCodigo(int codigo) { return kTabelas.Descricao(false, codigo); }

TZuvoInstrucoesRemessa TZuvoBancoDaycoval::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

std::u16string_view TZuvoBancoDaycoval::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"392 a 393"; }

}  // namespace tavro
