#include "api/library.h"

#include <exception>
#include <mutex>
#include <new>

#include "api/messagebox.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

// Answered without touching the heap, for when even the message cannot be built.
constexpr char16_t kSemMemoria[] = u"Memória insuficiente para concluir a operação";

std::recursive_mutex& ExportLock() {
  // Recursive, so that a message box sink that calls back into an export cannot deadlock.
  static std::recursive_mutex& lock = *new std::recursive_mutex;
  return lock;
}

LibraryState& State() {
  static LibraryState& state = *new LibraryState;
  return state;
}

std::u16string MensagemDe(std::exception_ptr falha) {
  try {
    std::rethrow_exception(falha);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::bad_alloc&) {
    return kSemMemoria;
  } catch (const std::exception& e) {
    return Format(u"Erro inesperado: %s", {FromUtf8(e.what())});
  } catch (...) {
    return u"Erro inesperado sem descrição";
  }
}

}  // namespace

LibraryState& Initialize() {
  LibraryState& state = State();
  if (!state.Boleto) state.Boleto = std::make_unique<BoletoPendente>();
  return state;
}

namespace detail {

const char16_t* ExecutarExport(MensagemNaFalha caixa, CorpoExport chamar, void* corpo) noexcept {
  LibraryState* state = nullptr;
  try {
    std::lock_guard guard(ExportLock());
    std::exception_ptr falha;
    try {
      state = &State();
      std::u16string resposta = chamar(corpo, Initialize());
      state->Resultado = std::move(resposta);
      return state->Resultado.c_str();
    } catch (...) {
      falha = std::current_exception();
    }
    std::u16string mensagem = MensagemDe(falha);
    if (caixa == MensagemNaFalha::Sim) ShowMessageBox(mensagem);
    if (state == nullptr) return kSemMemoria;
    state->Resultado = std::move(mensagem);
    return state->Resultado.c_str();
  } catch (...) {
    // Only running out of memory while reporting a failure, or a lock that cannot be taken,
    // gets here.
    if (caixa == MensagemNaFalha::Sim) ShowMessageBox(kSemMemoria);
    return kSemMemoria;
  }
}

}  // namespace detail

namespace api {

namespace {

// What an export answers until its work joins the library: a clear failure, never a crash.
const char16_t* AindaNaoDisponivel(MensagemNaFalha caixa, std::u16string_view nome) noexcept {
  return ExecutarExport(caixa, [nome](LibraryState&) -> std::u16string {
    throw Exception(Format(u"%s: ainda não disponível nesta versão", {nome}));
  });
}

}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

const char16_t* BOL_Banco(const char* pTipoCobranca, const char* pNome, const char* pOrientacoesBanco,
                          int32_t pTamanhoMaximo, int32_t pNumero, int32_t pDigito) noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Nao, u"BOL_Banco");
}

const char16_t* BOL_Cedente(const char* pAgencia, const char* pAgenciaDigito, const char* pBairro,
                            const char* pCaracTitulo, const char* pCEP, const char* pCidade,
                            const char* pCNPJCPF, const char* pCodigoCedente,
                            const char* pCodigoTransmissao, const char* pComplemento,
                            const char* pConta, const char* pContaDigito, const char* pConvenio,
                            const char* pLogradouro, const char* pModalidade, const char* pNome,
                            const char* pNumeroRes, const char* pResponEmissao,
                            const char* pTelefone, const char* pTipoCarteira,
                            const char* pTipoInscricao, const char* pUF) noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Nao, u"BOL_Cedente");
}

const char16_t* BOL_Boleto(const char* pDataArquivo, const char* pDataCreditoLanc,
                           const char* pDirArqRemessa, const char* pDirArqRetorno,
                           const char* pImprimirMensagemPadrao, const char* pLayoutRemessa,
                           const char* pLeCedenteRetorno, const char* pNomeArqRemessa,
                           const char* pNomeArqRetorno, const char* pDiretorioLogo,
                           int32_t pNumeroArquivo) noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Sim, u"BOL_Boleto");
}

const char16_t* BOL_NovoTitulo(
    const char* pDataDocumento, const char* pVencimento, const char* pNumeroDocumento,
    const char* pEspecieDoc, const char* pAceite, const char* pDataProcessamento,
    const char* pCarteira, const char* pNossoNumero, const char* pSacadoNome,
    const char* pSacadoCNPJCPF, const char* pSacadoLogradouro, const char* pSacadoNumero,
    const char* pSacadoBairro, const char* pSacadoCidade, const char* pSacadoUF,
    const char* pSacadoCEP, const char* pLocalPagamento, const char* pDataMoraJuros,
    const char* pDataDesconto, const char* pDataAbatimento, const char* pDataProtesto,
    const char* pMensagem, const char* pOcorrenciaOriginal, const char* pInstrucao1,
    const char* pInstrucao2, const char* pTipoPessoa, const char* pDataMulta,
    int64_t pValorDocumento, int64_t pValorMoraJuros, int64_t pValorDesconto,
    int64_t pValorAbatimento, int64_t pPercentualMulta) noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Sim, u"BOL_NovoTitulo");
}

const char16_t* BOL_Imprimir(int32_t tipoImpressao) noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Sim, u"BOL_Imprimir");
}

const char16_t* BOL_GerarRemessa(int32_t NumeroRemessa) noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Sim, u"BOL_GerarRemessa");
}

const char16_t* BOL_LerRetorno(const char* ArquivoRetorno) noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Sim, u"BOL_LerRetorno");
}

const char16_t* BOL_DadosTitulo(int32_t Posicao) noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Nao, u"BOL_DadosTitulo");
}

#pragma GCC diagnostic pop

const char16_t* BOL_LimparBoletos() noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Sim, u"BOL_LimparBoletos");
}

const char16_t* BOL_DadosUltimoTitulo() noexcept {
  return AindaNaoDisponivel(MensagemNaFalha::Nao, u"BOL_DadosUltimoTitulo");
}

}  // namespace api

}  // namespace tavro
