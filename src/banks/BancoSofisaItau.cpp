#include "banks/BancoSofisaItau.h"

#include <array>
#include <string_view>

#include "banks/BancoSofisaSantander.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

using enum TZuvoTipoOcorrencia;

constexpr CodigoTipo kOcorrencias[] = {
    {1, toRetornoEntradaConfirmadaNaCip},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {5, toRetornoDadosAlterados},
    {22, toRetornoDadosAlterados},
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
    {40, toRetornoTarifaDeRelacaoDasLiquidacoes},
    {43, toRetornoBaixaPorProtesto},
    {96, toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {97, toRetornoTarifaMensalBaixasCarteira},
    {98, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {99, toRetornoDebitoMensalTarifasSustacaoProtestos},
};

// 01, 22 and 96 to 99 in the words of Banco Fibra's manual, whose table of return codes is this one
// code for code.
constexpr CodigoTexto kDescricoes[] = {
    {1, u"01-Confirma Entrada Título na CIP"},
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {5, u"05-Campo Livre Alterado"},
    {6, u"06-Liquidação Normal"},
    {8, u"08-Liquidação em Cartório"},
    {9, u"09-Baixa Automática"},
    {10, u"10-Baixa por ter sido liquidado"},
    {12, u"12-Confirma Abatimento"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Baixa Rejeitada"},
    {16, u"16-Instrução Rejeitada"},
    {19, u"19-Confirma Recebimento de Ordem de Protesto"},
    {20, u"20-Confirma Recebimento de Ordem de Sustação"},
    {22, u"22-Seu número alterado"},
    {23, u"23-Título enviado para cartório"},
    {24, u"24-Confirma recebimento de ordem de não protestar"},
    {28, u"28-Débito de Tarifas/Custas – Correspondentes"},
    {40, u"40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, u"43-Baixado por ter sido protestado"},
    {96, u"96-Tarifa Sobre Instruções – Mês anterior"},
    {97, u"97-Tarifa Sobre Baixas – Mês Anterior"},
    {98, u"98-Tarifa Sobre Entradas – Mês Anterior"},
    {99, u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"LC", u"04"},
    {u"RC", u"05"}, {u"AP", u"08"}, {u"DS", u"12"}, {u"99", u"99"},
};

}  // namespace

TZuvoBancoSofisaItau::TZuvoBancoSofisaItau(TZuvoBanco* AOwner) : TZuvoBancoItau(AOwner) {
  fpNome = u"BANCO SOFISA SA";
  fpNumeroCorrespondente = 637;
}

// The bank registers wallet 109 only: a boleto of another wallet would be one the bank never
// registered, so the barcode refuses it as the remittance does.
void TZuvoBancoSofisaItau::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  if (StrToInt64Def(Trim(ZuvoTitulo.Carteira()), 0) != 109)
    throw Exception(
        ZuvoStr(u"Carteira (pCarteira) não permitida, aceita por enquanto apenas carteira 109(Código 4)."));
}

// Sofisa's table, for the one family the layout writes.
TZuvoEspeciesDoc TZuvoBancoSofisaItau::EspeciesDoc(TZuvoLayoutRemessa) const { return kEspecies; }

// Sofisa's movement codes, not Itaú's: the detail is Sofisa's.
TZuvoInstrucoesRemessa TZuvoBancoSofisaItau::InstrucoesRemessa(TZuvoLayoutRemessa) const { return sofisa::Instrucoes(); }

bool TZuvoBancoSofisaItau::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa) const { return false; }

std::u16string_view TZuvoBancoSofisaItau::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"392 a 393"; }

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoSofisaItau::GerarRegistroHeader400(int, TStringList& ARemessa) {
  ARemessa.Add(sofisa::Cabecalho(Cedente()));
}

void TZuvoBancoSofisaItau::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;

  const sofisa::DiferencasDetalhe d{
      .nossoNumero = t.NossoNumero(),
      .carteira = 4,
      .banco = u"341",
      .agencia = u"00000",
      .especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400),
      .movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()),
      .nome = fpNome,
  };
  // The Sofisa columns, then the access key of the title's first invoice.
  TRegistro r(444);
  sofisa::EscreveDetalhe(Cedente(), t, d, int64_t{aRemessa.Count()} + 1, r);
  const TZuvoListadeNFes& notas = t.ListaDadosNFe();
  r.NDigitos(401, 444, notas.Count() > 0 ? notas[0].ChaveNFe() : u"", u"Chave da NF-e");
  // Each record a line of its own, so the numbering runs on through the titles and the trailer.
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  const std::u16string mensagens = sofisa::RegistroMensagens(t, int64_t{aRemessa.Count()} + 1);
  if (!mensagens.empty()) aRemessa.Add(mensagens);
}

std::u16string TZuvoBancoSofisaItau::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"Não permitido para o layout deste banco."));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoSofisaItau::LerRetorno400(const TLinhasRetorno& ARetorno) {
  const int64_t banco = LerInteiro(ARetorno[0], 77, 79, -1);
  if (banco != fpNumero && banco != fpNumeroCorrespondente)
    throw Exception(ZuvoStr(ZuvoBoleto().NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));
  // The beneficiary code travels in the details. It is taken, for a host that asked for the file's
  // beneficiary, once Itau's reader has accepted the file, so a refused file leaves the
  // beneficiary as it was.
  std::u16string codigoCedente;
  const bool temDetalhe = ARetorno.Count() > 1 && LerCampo(ARetorno[1], 1, 1) == u"1";
  if (temDetalhe) codigoCedente = Trim(LerCampo(ARetorno[1], 18, 37));
  TZuvoBancoItau::LerRetorno400(ARetorno);
  if (temDetalhe && ZuvoBoleto().LeCedenteRetorno()) Cedente().SetCodigoCedente(codigoCedente);
}

// --- Code tables --------------------------------------------------------------------------------

namespace {
bool Cnab240(const TZuvoBancoClass& banco) { return banco.ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }
}  // namespace

// Sofisa's table is of its CNAB 400 return, the one it answers this layout's remittance with. A
// CNAB 240 return read here is Itaú's, bank 341 in its header, with Itaú's codes.
TZuvoTipoOcorrencia TZuvoBancoSofisaItau::CodOcorrenciaToTipo(int CodOcorrencia) {
  if (Cnab240(*this)) return TZuvoBancoItau::CodOcorrenciaToTipo(CodOcorrencia);
  const CodigoTipo* achado = PorCodigo(kOcorrencias, CodOcorrencia);
  return achado ? achado->tipo : TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoSofisaItau::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  if (Cnab240(*this)) return TZuvoBancoItau::TipoOcorrenciaToDescricao(TipoOcorrencia);
  const char16_t* texto = Texto(kDescricoes, StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
  return texto ? ZuvoStr(texto) : std::u16string();
}

std::u16string TZuvoBancoSofisaItau::DescricaoDoCodigo(int codigo) {
  if (Cnab240(*this)) return TZuvoBancoItau::DescricaoDoCodigo(codigo);
  const char16_t* texto = Texto(kDescricoes, codigo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

}  // namespace tavro
