#pragma once
// The library state behind the ten exports and the frame every export runs in.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace tavro {

class TZuvoBoleto;
class TZuvoBoletoFCClass;

// The one state of the process. It is never destroyed: the host may call an export while the
// process exits, and unloading the library needs no clean-up of it.
struct LibraryState {
  // Created by the first Initialize, then kept for the life of the process: the component and
  // the print driver linked to it (absent while the library has no rendering driver).
  TZuvoBoleto* Boleto = nullptr;
  TZuvoBoletoFCClass* BoletoFC = nullptr;
};

// Makes sure the component exists (created once, on the first call of any export) and answers
// the state.
LibraryState& Initialize();

// The print driver the library links to its component; null when no rendering driver is built in.
TZuvoBoletoFCClass* CriarDriverImpressao();

// Whether a failure is also shown in the message box before it is answered.
enum class MensagemNaFalha : bool { Nao, Sim };

namespace detail {
// Writes the body's answer into `resposta`, the calling thread's answer.
using CorpoExport = void (*)(void* corpo, LibraryState& state, std::u16string& resposta);
const char16_t* ExecutarExport(MensagemNaFalha caixa, CorpoExport chamar, void* corpo) noexcept;
}  // namespace detail

// The common frame of an export: initializes the library state, runs the body (which answers
// the result text) and turns every failure into its message, shown first in the message box when
// asked to. Nothing escapes. The answer is the NUL-terminated result, owned by the library and
// kept per calling thread: it stays valid until that thread's next call, whatever other threads
// call meanwhile. Calls are serialised, so two threads calling at once cannot corrupt the state;
// they still share that one state (bank, beneficiary, titles).
// A body either returns its answer or, taking the thread's answer as a second argument, writes it
// there, in the room earlier answers left; a failure replaces whatever it wrote.
template <class Corpo>
const char16_t* ExecutarExport(MensagemNaFalha caixa, Corpo&& corpo) noexcept {
  using Tipo = std::remove_reference_t<Corpo>;
  return detail::ExecutarExport(
      caixa,
      [](void* c, LibraryState& state, std::u16string& resposta) {
        Tipo& f = *static_cast<Tipo*>(c);
        if constexpr (std::is_invocable_v<Tipo&, LibraryState&, std::u16string&>)
          f(state, resposta);
        else
          resposta = f(state);
      },
      const_cast<void*>(static_cast<const void*>(std::addressof(corpo))));
}

// The bodies of the ten exports of tavro_boleto.h, each inside the common frame; the arguments
// are those of the exports.
namespace api {

const char16_t* BOL_Banco(const char* pTipoCobranca, const char* pNome, const char* pOrientacoesBanco,
                          int32_t pTamanhoMaximo, int32_t pNumero, int32_t pDigito) noexcept;

const char16_t* BOL_Cedente(const char* pAgencia, const char* pAgenciaDigito, const char* pBairro,
                            const char* pCaracTitulo, const char* pCEP, const char* pCidade,
                            const char* pCNPJCPF, const char* pCodigoCedente,
                            const char* pCodigoTransmissao, const char* pComplemento,
                            const char* pConta, const char* pContaDigito, const char* pConvenio,
                            const char* pLogradouro, const char* pModalidade, const char* pNome,
                            const char* pNumeroRes, const char* pResponEmissao,
                            const char* pTelefone, const char* pTipoCarteira,
                            const char* pTipoInscricao, const char* pUF) noexcept;

const char16_t* BOL_Boleto(const char* pDataArquivo, const char* pDataCreditoLanc,
                           const char* pDirArqRemessa, const char* pDirArqRetorno,
                           const char* pImprimirMensagemPadrao, const char* pLayoutRemessa,
                           const char* pLeCedenteRetorno, const char* pNomeArqRemessa,
                           const char* pNomeArqRetorno, const char* pDiretorioLogo,
                           int32_t pNumeroArquivo) noexcept;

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
    int64_t pValorAbatimento, int64_t pPercentualMulta) noexcept;

const char16_t* BOL_Imprimir(int32_t tipoImpressao) noexcept;
const char16_t* BOL_GerarRemessa(int32_t NumeroRemessa) noexcept;
const char16_t* BOL_LimparBoletos() noexcept;
const char16_t* BOL_LerRetorno(const char* ArquivoRetorno) noexcept;
const char16_t* BOL_DadosTitulo(int32_t Posicao) noexcept;
const char16_t* BOL_DadosUltimoTitulo() noexcept;

}  // namespace api

}  // namespace tavro
